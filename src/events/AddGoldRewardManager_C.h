#pragma once

namespace Game {

class AccountManager;

// A top-up reward event manager (table C). The least form the account root builds; its own subsystem fills it in.
class AddGoldRewardManager_C {
public:
    explicit AddGoldRewardManager_C(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AddGoldRewardManager_C(const AddGoldRewardManager_C&) = delete;
    AddGoldRewardManager_C& operator=(const AddGoldRewardManager_C&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
