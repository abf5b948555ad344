#pragma once

namespace Game {

class AccountManager;

// The tower manager. The least form the account root builds; its own subsystem fills it in.
class UnlimitedTowerManager {
public:
    explicit UnlimitedTowerManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    UnlimitedTowerManager(const UnlimitedTowerManager&) = delete;
    UnlimitedTowerManager& operator=(const UnlimitedTowerManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
