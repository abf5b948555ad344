#pragma once

namespace Game {

class AccountManager;

// The rune manager. The least form the account root builds; its own subsystem fills it in.
class RuneManager {
public:
    explicit RuneManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    RuneManager(const RuneManager&) = delete;
    RuneManager& operator=(const RuneManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
