#pragma once

namespace Game {

class AccountManager;

// The top-up ranking event manager. The least form the account root builds; its own subsystem fills it in.
class AddGoldRankManager {
public:
    explicit AddGoldRankManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AddGoldRankManager(const AddGoldRankManager&) = delete;
    AddGoldRankManager& operator=(const AddGoldRankManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Drops the cached event table and record so that the next query asks the server (none is held yet).
    void ClearCache() {}
};

} // namespace Game
