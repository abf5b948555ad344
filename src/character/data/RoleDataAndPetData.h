#pragma once

#include <memory>

namespace Game {

class ItemData;
class RoleData;

// One member of a stage's party as the stage loader lists it: a role (owned or a helper's) and the pet item it
// takes along (none when it takes none).
class RoleDataAndPetData {
public:
    std::shared_ptr<Game::RoleData> RoleData;
    std::shared_ptr<ItemData> PetData;
};

} // namespace Game
