#pragma once

namespace Game {

class AccountManager;

// The new-account lucky-cat draw manager. The least form the account root builds; its own subsystem fills it in.
class NewAccountLuckyCatManager {
public:
    explicit NewAccountLuckyCatManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    NewAccountLuckyCatManager(const NewAccountLuckyCatManager&) = delete;
    NewAccountLuckyCatManager& operator=(const NewAccountLuckyCatManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
