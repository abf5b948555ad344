#pragma once

#include <string>
#include <vector>

#include "activities/data/BaseBusinessActivityRecord.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/RewardItem.h"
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

// A spending reward's table: its rows, kept sorted by target once received.
class CostGoldRewardTable : public BaseBusinessActivityTable {
public:
    std::vector<AccumulateCostGoldReward> AllRewardItems;
};
ENG_RECORD_DECLARE_DERIVED(CostGoldRewardTable, BaseBusinessActivityTable)

// The premium currency spent in the period and the rows claimed.
class CostGoldRewardRecord : public BaseBusinessActivityRecord {
public:
    int AccumulateCostGold = 0;
    std::vector<int> RewardedIndexID;
    bool IsBonusGet = false;

    // Some row of the table is reached and not claimed.
    bool AnyClaimable(const CostGoldRewardTable& inTable) const;
    bool IsClaimed(const AccumulateCostGoldReward& inRow) const;
    // The row is reached (spending exactly its target is enough) and not claimed.
    bool CanClaim(const AccumulateCostGoldReward& inRow) const;
};
ENG_RECORD_DECLARE_DERIVED(CostGoldRewardRecord, BaseBusinessActivityRecord)

// A spending reward on "<handler>.QueryTable", "<handler>.QueryRecord" and "<handler>.ReceiveReward": the table's
// rows sorted by target as they arrive, a record reply that does not read held as an empty record, and the claim
// of one row.
class CostGoldRewardEvent : public EventTableAndRecord<CostGoldRewardTable, CostGoldRewardRecord> {
public:
    CostGoldRewardEvent(AccountManager& inAccountManager, const std::string& handler);

    // Claims the row ({"AID", "IndexID"}); on success the held record lists it as claimed before the callback.
    void Receive(const AccumulateCostGoldReward& inAccumulateCostGoldReward, EventClaimCallback inCallback);
};

} // namespace Game
