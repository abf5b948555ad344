#pragma once

#include <map>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of "EquipHandler.AddExp" and "EquipHandler.ClassUp": the piece to upgrade and the material items to
// consume from, unique id to count.
class EquipUpgradeRequest {
public:
    std::string ItemUID;
    std::map<std::string, int> SupportItemUIDs;
};
ENG_RECORD(EquipUpgradeRequest, ENG_FIELD(ItemUID), ENG_FIELD(SupportItemUIDs))

} // namespace Game
