#pragma once

namespace Game {

class AccountManager;

// The rewarded-advert manager. The least form the account root builds; its own subsystem fills it in.
class AdModManager {
public:
    // Whether the advert service runs in test mode (the login bulletin sets it).
    static inline bool IsTestServer = false;

    explicit AdModManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AdModManager(const AdModManager&) = delete;
    AdModManager& operator=(const AdModManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
