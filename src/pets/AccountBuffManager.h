#pragma once

namespace Game {

class AccountManager;

// The account buff manager (pet fate bonuses). The least form the account root builds; its own subsystem fills it
// in.
class AccountBuffManager {
public:
    explicit AccountBuffManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AccountBuffManager(const AccountBuffManager&) = delete;
    AccountBuffManager& operator=(const AccountBuffManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
