#pragma once

#include "activities/CostGoldRewardManager.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The spending reward of new accounts: the spending reward's table and record on
// "NewAccountCostGoldRewardHandler.QueryTable" and "NewAccountCostGoldRewardHandler.QueryRecord".
class NewAccountCostGoldRewardManager : public EventTableAndRecord<CostGoldRewardTable, CostGoldRewardRecord> {
public:
    explicit NewAccountCostGoldRewardManager(AccountManager& inAccountManager)
        : EventTableAndRecord(inAccountManager, "NewAccountCostGoldRewardHandler") {}
};

} // namespace Game
