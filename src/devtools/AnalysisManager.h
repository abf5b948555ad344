#pragma once

namespace Game {

class AccountManager;

// The stage pass-rate statistics manager. The least form the account root builds; its own subsystem fills it in.
class AnalysisManager {
public:
    explicit AnalysisManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AnalysisManager(const AnalysisManager&) = delete;
    AnalysisManager& operator=(const AnalysisManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
