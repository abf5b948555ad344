#pragma once

namespace Game {

class AccountManager;

// The double top-up event manager. The least form the account root builds; its own subsystem fills it in.
class DoubleAddGoldManager {
public:
    explicit DoubleAddGoldManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    DoubleAddGoldManager(const DoubleAddGoldManager&) = delete;
    DoubleAddGoldManager& operator=(const DoubleAddGoldManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
