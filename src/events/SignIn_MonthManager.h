#pragma once

namespace Game {

class AccountManager;

// The monthly sign-in manager. The least form the account root builds; its own subsystem fills it in.
class SignIn_MonthManager {
public:
    explicit SignIn_MonthManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    SignIn_MonthManager(const SignIn_MonthManager&) = delete;
    SignIn_MonthManager& operator=(const SignIn_MonthManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
