#pragma once

namespace Game {

class AccountManager;

// The friend manager. It makes itself the process-wide current instance while being constructed, so the newest
// account model's manager is the one found through the class. The least form the account root builds.
class FriendManager {
public:
    explicit FriendManager(AccountManager& inAccountManager);
    ~FriendManager();
    FriendManager(const FriendManager&) = delete;
    FriendManager& operator=(const FriendManager&) = delete;

    // The newest manager; none once it is gone.
    static FriendManager* Current() { return current_; }

    AccountManager& Account;

private:
    static inline FriendManager* current_ = nullptr;
};

} // namespace Game
