#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemData;

// The rune slots of a role. So far only the set count that the fighter's rune-set statuses read.
class RoleRuneData {
public:
    // Rune set id to the number of the given rune items of that set; items without rune data or rune row are
    // not counted.
    static std::map<std::string, int> GetSetCount(const std::vector<std::shared_ptr<ItemData>>& runeItems);
};
ENG_RECORD_DECLARE(RoleRuneData)

} // namespace Game
