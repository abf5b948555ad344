#pragma once

#include <map>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of "ItemHandler.SellItems": unique id to the count sold.
class ItemSellRequest {
public:
    std::map<std::string, int> SellItemInfo;
};

ENG_RECORD(ItemSellRequest, ENG_FIELD(SellItemInfo))

} // namespace Game
