#pragma once

namespace Game {

class AccountManager;

// The stage manager: entry, end-of-stage and failure requests land with stage progression. The least form the
// account root builds; its own subsystem fills it in.
class StageManager {
public:
    explicit StageManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    StageManager(const StageManager&) = delete;
    StageManager& operator=(const StageManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
