/*
 * Decides whether a spending record still has a reward to claim, by checking it against the rows
 * of its reward table.
 */
#include "activities/CostGoldRewardManager.h"

#include <algorithm>

namespace Game {

// With 500 spent, a row at 500 already counts; it is skipped only when its IndexID is among the
// rewarded ones.
bool CostGoldRewardRecord::AnyClaimable(const CostGoldRewardTable& inTable) const {
    return std::any_of(inTable.AllRewardItems.begin(), inTable.AllRewardItems.end(), [this](const auto& row) {
        return row.TargetValue <= AccumulateCostGold && std::find(RewardedIndexID.begin(), RewardedIndexID.end(),
                                                                  row.RewardItem.IndexID) == RewardedIndexID.end();
    });
}

ENG_RECORD_DEFINE(AccumulateCostGoldReward, ENG_FIELD(TargetValue), ENG_FIELD(RewardItem))
ENG_RECORD_DEFINE(CostGoldRewardTable, ENG_FIELD(AllRewardItems))
ENG_RECORD_DEFINE(CostGoldRewardRecord, ENG_FIELD(AccumulateCostGold), ENG_FIELD(RewardedIndexID))

} // namespace Game
