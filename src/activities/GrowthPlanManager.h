#pragma once

namespace Game {

class AccountManager;

// The growth plan manager. The least form the account root builds; its own subsystem fills it in.
class GrowthPlanManager {
public:
    explicit GrowthPlanManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GrowthPlanManager(const GrowthPlanManager&) = delete;
    GrowthPlanManager& operator=(const GrowthPlanManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
