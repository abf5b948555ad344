#pragma once

namespace Game {

class AccountManager;

// The backpack manager. The least form the account root builds; its own subsystem fills it in.
class BackpackManager {
public:
    explicit BackpackManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    BackpackManager(const BackpackManager&) = delete;
    BackpackManager& operator=(const BackpackManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
