#pragma once

namespace Game {

class AccountManager;

// A top-up reward event manager (table B). The least form the account root builds; its own subsystem fills it in.
class AddGoldRewardManager_B {
public:
    explicit AddGoldRewardManager_B(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AddGoldRewardManager_B(const AddGoldRewardManager_B&) = delete;
    AddGoldRewardManager_B& operator=(const AddGoldRewardManager_B&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
