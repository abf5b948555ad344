#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemData;

// One fate ability that the owned pets unlock; EnergyMax raises the account's energy cap.
class PetFateAbility {
public:
    std::string ID;
    int EnergyMax = 0;
};

// The account's pet fate state: the active fates by pet id, the owned pets it was computed from and the abilities
// they unlock. The fate table that turns pets into fates and abilities lands with the pets subsystem; until then
// no fate is active. Only the fates travel in a fighter's wire form.
class PetFateData {
public:
    // Pet id to the ids of its active fates, in the order of the pet's fate rows.
    std::map<std::string, std::vector<std::string>> PetFateMap;
    std::vector<std::shared_ptr<ItemData>> Pets;
    std::vector<PetFateAbility> Abilities;
};
ENG_RECORD(PetFateData, ENG_FIELD(PetFateMap))

} // namespace Game
