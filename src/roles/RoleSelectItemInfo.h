#pragma once

#include <memory>

namespace Game {

class GameFriendFightData;

// What one entry of the role picker offers: a helper record holding the role (an own role or a friend's) with the
// account that owns it.
class RoleSelectItemInfo {
public:
    std::shared_ptr<Game::GameFriendFightData> GameFriendFightData;
};

} // namespace Game
