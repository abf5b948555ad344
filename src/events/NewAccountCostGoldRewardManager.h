#pragma once

#include "events/CostGoldRewardEvent.h"

namespace Game {

class AccountManager;

// The spending reward of new accounts, on "NewAccountCostGoldRewardHandler": the spending reward's shapes, its
// record asked without a held table (the callers decide whether the account counts as new).
class NewAccountCostGoldRewardManager : public CostGoldRewardEvent {
public:
    // Named keys and refusals of the server, none of which the client sends or compares.
    static constexpr const char* ItemKey = "Item";
    static constexpr const char* CostGoldKey = "AccumulateCostGold";
    static constexpr const char* TimeKey = "TimeKey";
    static constexpr const char* ErrorVersion = "Error_Version";
    static constexpr const char* ErrorReward = "Error_NoRewardItem";
    static constexpr const char* ErrorTargetGold = "Error_TargetGold";
    static constexpr const char* ErrorReceived = "Error_Received";

    explicit NewAccountCostGoldRewardManager(AccountManager& inAccountManager)
        : CostGoldRewardEvent(inAccountManager, "NewAccountCostGoldRewardHandler") {}
};

} // namespace Game
