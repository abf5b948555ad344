#pragma once

#include <vector>

#include "activities/BaseBusinessActivityTable.h"
#include "activities/RewardItem.h"
#include "engine/reflect/Reflect.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// One reward row of a spending reward: the premium currency to spend and the reward (its IndexID names the row).
class AccumulateCostGoldReward {
public:
    int TargetValue = 0;
    Game::RewardItem RewardItem;
};
ENG_RECORD_DECLARE(AccumulateCostGoldReward)

class CostGoldRewardTable : public BaseBusinessActivityTable {
public:
    std::vector<AccumulateCostGoldReward> AllRewardItems;
};
ENG_RECORD_DECLARE_DERIVED(CostGoldRewardTable, BaseBusinessActivityTable)

// The premium currency spent in the period and the rows claimed.
class CostGoldRewardRecord {
public:
    int AccumulateCostGold = 0;
    std::vector<int> RewardedIndexID;

    // Some row of the table is reached and not claimed.
    bool AnyClaimable(const CostGoldRewardTable& inTable) const;
};
ENG_RECORD_DECLARE(CostGoldRewardRecord)

// The spending reward event: its table and the account's record on "CostGoldRewardHandler.QueryTable" and
// "CostGoldRewardHandler.QueryRecord", each the held copy unless forced; ClearCache drops both. The new-account
// spending reward uses the same shapes.
class CostGoldRewardManager : public EventTableAndRecord<CostGoldRewardTable, CostGoldRewardRecord> {
public:
    explicit CostGoldRewardManager(AccountManager& inAccountManager)
        : EventTableAndRecord(inAccountManager, "CostGoldRewardHandler") {}
};

} // namespace Game
