#pragma once

namespace Game {

class AccountManager;

// The lifetime double top-up event manager. The least form the account root builds; its own subsystem fills it in.
class DoubleAddGoldAllLifeManager {
public:
    explicit DoubleAddGoldAllLifeManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    DoubleAddGoldAllLifeManager(const DoubleAddGoldAllLifeManager&) = delete;
    DoubleAddGoldAllLifeManager& operator=(const DoubleAddGoldAllLifeManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
