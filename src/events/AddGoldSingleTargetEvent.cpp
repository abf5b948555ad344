/*
 * Decides whether the single claim of a one-target top-up is open and closes it after a success.
 * One index in the record is enough to close it; MarkEveryRow still adds every row of the held
 * table so that IsClaimed answers true for each.
 */
#include "events/AddGoldSingleTargetEvent.h"

#include <algorithm>

namespace Game {

bool AddGoldSingleTargetEvent::ClaimOffered(const AccumulateAddGoldTable_BC& table,
                                            const AccumulateAddGoldRecord& record) {
    return record.AccumulateAddGold >= table.TargetValue && record.RewardedIndexID.empty();
}

bool AddGoldSingleTargetEvent::IsClaimed(const RewardItem& row, const AccumulateAddGoldRecord& record) {
    const auto& claimed = record.RewardedIndexID;
    return std::find(claimed.begin(), claimed.end(), row.IndexID) != claimed.end();
}

void AddGoldSingleTargetEvent::MarkEveryRow(AccumulateAddGoldRecord& record) const {
    if (!TableQuery.Held) return;
    // The check before adding keeps an index from being listed twice.
    for (const RewardItem& row : TableQuery.Held->AllRewardItems)
        if (!IsClaimed(row, record)) record.RewardedIndexID.push_back(row.IndexID);
}

} // namespace Game
