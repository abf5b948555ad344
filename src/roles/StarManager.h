#pragma once

namespace Game {

class AccountManager;

// The star-chart manager. The least form the account root builds; its own subsystem fills it in.
class StarManager {
public:
    explicit StarManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    StarManager(const StarManager&) = delete;
    StarManager& operator=(const StarManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
