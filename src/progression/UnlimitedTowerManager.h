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

    // The tower layer the running stage counts as; the stage set-up writes it for tower stages.
    static inline int SelectTowerLayer = 0;
};

} // namespace Game
