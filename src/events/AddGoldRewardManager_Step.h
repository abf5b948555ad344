#pragma once

namespace Game {

class AccountManager;

// The stepped top-up reward event manager. The least form the account root builds; its own subsystem fills it in.
class AddGoldRewardManager_Step {
public:
    explicit AddGoldRewardManager_Step(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AddGoldRewardManager_Step(const AddGoldRewardManager_Step&) = delete;
    AddGoldRewardManager_Step& operator=(const AddGoldRewardManager_Step&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
