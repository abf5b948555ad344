#pragma once

namespace Game {

class AccountManager;

// The first top-up event manager. The least form the account root builds; its own subsystem fills it in.
class FirstAddGoldManager {
public:
    explicit FirstAddGoldManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    FirstAddGoldManager(const FirstAddGoldManager&) = delete;
    FirstAddGoldManager& operator=(const FirstAddGoldManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
