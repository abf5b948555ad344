#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game {

class ItemData;

// One fate ability that the owned pets unlock; EnergyMax raises the account's energy cap.
class PetFateAbility {
public:
    std::string ID;
    int EnergyMax = 0;
};

// The account's pet fate state: the owned pets it was computed from and the abilities they unlock. The fate
// table that turns pets into abilities lands with the pets subsystem; until then no ability is unlocked.
class PetFateData {
public:
    std::vector<std::shared_ptr<ItemData>> Pets;
    std::vector<PetFateAbility> Abilities;
};

} // namespace Game
