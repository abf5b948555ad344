#pragma once

#include <memory>

namespace Game {

class PetData;
class RoleData;

// One member of a level's team: an owned role and the pet it takes along (none when it takes none).
class RoleDataAndPetData {
public:
    std::shared_ptr<Game::RoleData> RoleData;
    std::shared_ptr<Game::PetData> PetData;
};

} // namespace Game
