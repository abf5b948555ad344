#pragma once

namespace Game {

class AccountManager;

// The abyss manager. The least form the account root builds; its own subsystem fills it in.
class AbyssManager {
public:
    explicit AbyssManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AbyssManager(const AbyssManager&) = delete;
    AbyssManager& operator=(const AbyssManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
