#pragma once

namespace Game {

class AccountManager;

// The slot-style reward pool manager. The least form the account root builds; its own subsystem fills it in.
class LittleMaryManager {
public:
    explicit LittleMaryManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    LittleMaryManager(const LittleMaryManager&) = delete;
    LittleMaryManager& operator=(const LittleMaryManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
