#pragma once

#include <map>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A pet assignment for several roles at once: role id to the unique id of the pet item the role takes along; the
// empty text means no pet.
class N_EquipPetData {
public:
    std::map<std::string, std::string> EquipMap;
};
ENG_RECORD(N_EquipPetData, ENG_FIELD(EquipMap))

} // namespace Game
