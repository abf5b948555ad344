#pragma once

namespace Game {

class AccountManager;

// The lucky-cat draw manager. The least form the account root builds; its own subsystem fills it in.
class LuckyCatManager {
public:
    explicit LuckyCatManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    LuckyCatManager(const LuckyCatManager&) = delete;
    LuckyCatManager& operator=(const LuckyCatManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
