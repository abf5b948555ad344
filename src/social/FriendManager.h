#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game {

class AccountManager;
class NetGameFriendData;

// The friend manager: the last friend-list reply and whether a player is among the friends. It makes itself the
// process-wide current instance while being constructed, so the newest account model's manager is the one found
// through the class. Main thread only.
class FriendManager {
public:
    static constexpr const char* QueryGameFriendsRoute = "FriendHandler.QueryGameFriends";

    explicit FriendManager(AccountManager& inAccountManager);
    ~FriendManager();
    FriendManager(const FriendManager&) = delete;
    FriendManager& operator=(const FriendManager&) = delete;

    // The newest manager; none once it is gone.
    static FriendManager* Current() { return current_; }

    // Asks for the friend lists; the reply replaces GameFriendData whole, each list sorted latest login first.
    // The callback (may be empty) gets whether it succeeded.
    void QueryGameFriends(std::function<void(bool)> inCallback = {});
    // The account id is one of the in-game friends (false before the first reply).
    bool IsFriend(const std::string& inAID) const;

    AccountManager& Account;
    // The last friend-list reply; none until the first successful query.
    std::shared_ptr<Game::NetGameFriendData> GameFriendData;

private:
    static inline FriendManager* current_ = nullptr;
};

} // namespace Game
