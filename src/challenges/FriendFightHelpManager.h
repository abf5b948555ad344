#pragma once

#include <memory>
#include <vector>

namespace Game {

class AccountData;
class AccountManager;
class FriendFightHelpData;
class RoleData;

// One friend's role offered as a helper, with the friend's account that owns it.
class GameFriendFightData {
public:
    // The role is a friend's (false: one of the player's own roles, as the team screen's slots hold them too).
    bool isFriend = false;
    std::shared_ptr<Game::RoleData> Role;
    std::shared_ptr<Game::AccountData> FightAccountData;
};

// The friend fight help manager. It makes itself the process-wide current instance while being constructed, so the
// newest account model's manager is the one found through the class. The least form the account root builds.
class FriendFightHelpManager {
public:
    explicit FriendFightHelpManager(AccountManager& inAccountManager);
    ~FriendFightHelpManager();
    FriendFightHelpManager(const FriendFightHelpManager&) = delete;
    FriendFightHelpManager& operator=(const FriendFightHelpManager&) = delete;

    // The newest manager; none once it is gone.
    static FriendFightHelpManager* Current() { return current_; }

    AccountManager& Account;
    // The friends' roles offered as helpers; none until the friend-help list has been asked for.
    std::shared_ptr<std::vector<GameFriendFightData>> GameFriendFightDataList;
    // Today's record of the friends already used as helpers; replaced by each end-of-stage reply that has one.
    std::shared_ptr<Game::FriendFightHelpData> FriendFightHelpData;

private:
    static inline FriendFightHelpManager* current_ = nullptr;
};

} // namespace Game
