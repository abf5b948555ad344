#pragma once

namespace Game {

class AccountManager;

// The tutorial manager. The least form the account root builds; its own subsystem fills it in.
class TeachingManager {
public:
    explicit TeachingManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    TeachingManager(const TeachingManager&) = delete;
    TeachingManager& operator=(const TeachingManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
