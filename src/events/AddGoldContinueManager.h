#pragma once

namespace Game {

class AccountManager;

// The continued top-up event manager. The least form the account root builds; its own subsystem fills it in.
class AddGoldContinueManager {
public:
    explicit AddGoldContinueManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AddGoldContinueManager(const AddGoldContinueManager&) = delete;
    AddGoldContinueManager& operator=(const AddGoldContinueManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
