#pragma once

namespace Game {

class AccountManager;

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

private:
    static inline FriendFightHelpManager* current_ = nullptr;
};

} // namespace Game
