#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;
class ItemData;

// The six rune slots a fighter's battle data carries, keys "1" to "6", each the UID of the rune in it. Created
// with every slot empty and never written, so GetSetCount counts every rune it is given: it is how the fighter's
// worn runes become set statuses.
class RoleRuneData {
public:
    using SetCountList = std::vector<std::pair<std::string, int>>;

    RoleRuneData();

    std::map<std::string, std::string> RuneDataMap;

    // Counts one rune of the set: its entry goes up, or a new entry goes last.
    static void CountSet(SetCountList& counts, const std::string& setId);

    // A slot holds that (non-empty) UID.
    bool IsEquiping(const std::string& uid) const;
    // Set id to the number of runes of that set among the items not held in a slot, sets in the order first met;
    // items without a rune part, with an empty one or without a basic row are skipped.
    SetCountList GetSetCount(const std::vector<std::shared_ptr<ItemData>>& items) const;
    // The summed attributes of the runes of the items held in a slot (blank while the slots are empty).
    std::shared_ptr<AttributeStaticData> AttributeData(const std::vector<std::shared_ptr<ItemData>>& items) const;
};
ENG_RECORD_DECLARE(RoleRuneData)

} // namespace Game
