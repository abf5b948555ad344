#include "activities/CostGoldRewardManager.h"

#include <algorithm>

namespace Game {

bool CostGoldRewardRecord::AnyClaimable(const CostGoldRewardTable& inTable) const {
    return std::any_of(inTable.AllRewardItems.begin(), inTable.AllRewardItems.end(), [this](const auto& row) {
        return row.TargetValue <= AccumulateCostGold && std::find(RewardedIndexID.begin(), RewardedIndexID.end(),
                                                                  row.RewardItem.IndexID) == RewardedIndexID.end();
    });
}

} // namespace Game
