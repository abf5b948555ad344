#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class RoleData;

// One candidate for a team slot: a role offered as a helper with the account that lends it, or one of the
// player's own roles (as the team screen's slots hold them too).
class GameFriendFightData {
public:
    // FightAccountData is a new empty account.
    GameFriendFightData();

    // The role is a borrowed one (false: one of the player's own roles).
    bool isFriend = false;
    // The account the role belongs to; its role map holds the one role offered.
    std::shared_ptr<Game::AccountData> FightAccountData;

    // The role offered: the first of FightAccountData's role map, or, when it holds none, a new empty role that
    // is not stored (so callers always get a role; each read of an empty entry gives another object).
    std::shared_ptr<Game::RoleData> Role() const;
    // Empties the role map, then stores a deep copy of the role under its StaticID; a role without a StaticID
    // leaves the map empty. Later changes of the role given do not reach the stored copy.
    void SetRole(const Game::RoleData& inRole);
};
ENG_RECORD_DECLARE(GameFriendFightData)

// The reply of "FriendFightHelpHandler.QueryFriendHelper": the helpers offered today.
class GameFriendFightDataList {
public:
    std::vector<GameFriendFightData> List;
};
ENG_RECORD_DECLARE(GameFriendFightDataList)

} // namespace Game
