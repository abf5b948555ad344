#pragma once

namespace Game {

class AccountManager;

// The gem manager. The least form the account root builds; its own subsystem fills it in.
class GemManager {
public:
    explicit GemManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GemManager(const GemManager&) = delete;
    GemManager& operator=(const GemManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
