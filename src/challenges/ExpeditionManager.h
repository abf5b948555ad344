#pragma once

namespace Game {

class AccountManager;

// The expedition manager. The least form the account root builds; its own subsystem fills it in.
class ExpeditionManager {
public:
    explicit ExpeditionManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ExpeditionManager(const ExpeditionManager&) = delete;
    ExpeditionManager& operator=(const ExpeditionManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
