#pragma once

#include <memory>

#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The reply of "ItemHandler.UseItems": the used item after use and the new energy or battle-point count.
class ItemUseResult {
public:
    std::shared_ptr<ItemData> theItemData = std::make_shared<ItemData>();
    int theResult = 0;
};

ENG_RECORD(ItemUseResult, ENG_FIELD(theItemData), ENG_FIELD(theResult))

} // namespace Game
