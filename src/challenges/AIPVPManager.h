#pragma once

namespace Game {

class AccountManager;

// The stored-team fight manager. The least form the account root builds; its own subsystem fills it in.
class AIPVPManager {
public:
    explicit AIPVPManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AIPVPManager(const AIPVPManager&) = delete;
    AIPVPManager& operator=(const AIPVPManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
