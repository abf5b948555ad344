#pragma once

namespace Game {

class AccountManager;

// A top-up reward event manager (table A). The least form the account root builds; its own subsystem fills it in.
class AddGoldRewardManager_A {
public:
    explicit AddGoldRewardManager_A(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AddGoldRewardManager_A(const AddGoldRewardManager_A&) = delete;
    AddGoldRewardManager_A& operator=(const AddGoldRewardManager_A&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
