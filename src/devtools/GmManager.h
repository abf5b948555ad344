#pragma once

namespace Game {

class AccountManager;

// The GM command manager. The least form the account root builds; its own subsystem fills it in.
class GmManager {
public:
    explicit GmManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GmManager(const GmManager&) = delete;
    GmManager& operator=(const GmManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
