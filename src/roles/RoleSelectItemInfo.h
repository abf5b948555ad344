#pragma once

#include <memory>

namespace Game {

class GameFriendFightData;

// What one entry of the role picker offers: a helper record holding the role (an own role or a friend's) with the
// account that owns it, the health it has left in a mode that keeps it, and whether it may not be picked.
class RoleSelectItemInfo {
public:
    std::shared_ptr<Game::GameFriendFightData> GameFriendFightData;
    // The remaining HP, 0 to 1; read in the expedition and abyss modes.
    float HPRate = 0;
    // The role cannot be used here (no health left in an HP mode).
    bool IsLock = false;
};

} // namespace Game
