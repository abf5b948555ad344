#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemData;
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

    // One item line per reward whose item the item table knows, each with the reward's count, in list order.
    static std::vector<std::shared_ptr<ItemData>> ItemLines(const std::vector<RewardItemSimple>& rewards);
    // The summed count of each item id.
    static std::map<std::string, int> CountMap(const std::vector<RewardItemSimple>& rewards);
};
ENG_RECORD_DECLARE(RewardItemSimple)

} // namespace Game
