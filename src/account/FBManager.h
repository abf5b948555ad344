#pragma once

namespace Game {

class AccountManager;

// The social-network invite and share manager. The least form the account root builds; its own subsystem fills it
// in.
class FBManager {
public:
    explicit FBManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    FBManager(const FBManager&) = delete;
    FBManager& operator=(const FBManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
