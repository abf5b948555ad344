#pragma once

namespace Game {

class AccountManager;

// The month card manager. The least form the account root builds; its own subsystem fills it in.
class MonthCardManager {
public:
    explicit MonthCardManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    MonthCardManager(const MonthCardManager&) = delete;
    MonthCardManager& operator=(const MonthCardManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
