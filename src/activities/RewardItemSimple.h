#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;

// A bare reward pair inside other event records: an item id and a count.
class RewardItemSimple {
public:
    std::string ID;
    int Count = 0;

    // The item-table row of ID, or null.
    std::shared_ptr<Game::ItemStaticData> ItemStaticData() const;
    // "<item name> (<ID>) x <Count>" for a known item, else "<ID> x <Count>".
    std::string ToString() const;
};
ENG_RECORD_DECLARE(RewardItemSimple)

} // namespace Game
