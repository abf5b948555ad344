/*
 * Tracks a spending reward whose rows are claimed one by one. AnyClaimable tries the rows through
 * CanClaim, which in turn relies on IsClaimed, so all three follow the same claim rule. Receive
 * sends the claim and, on success, adds the row's index to the held record that these methods
 * read.
 */
#include "events/CostGoldRewardEvent.h"

#include <algorithm>

#include "events/data/AddGoldRewardRecords.h"

namespace Game {

bool CostGoldRewardRecord::IsClaimed(const AccumulateCostGoldReward& inRow) const {
    // Rows are matched by their reward's index and not by position, so sorting the table does not
    // disturb what is claimed.
    return std::find(RewardedIndexID.begin(), RewardedIndexID.end(), inRow.RewardItem.IndexID) != RewardedIndexID.end();
}

bool CostGoldRewardRecord::CanClaim(const AccumulateCostGoldReward& inRow) const {
    // With 300 spent, rows at 100, 300 and 500 and the first already claimed, only the row at 300
    // passes.
    return AccumulateCostGold >= inRow.TargetValue && !IsClaimed(inRow);
}

bool CostGoldRewardRecord::AnyClaimable(const CostGoldRewardTable& inTable) const {
    return std::any_of(inTable.AllRewardItems.begin(), inTable.AllRewardItems.end(),
                       [this](const auto& row) { return CanClaim(row); });
}

CostGoldRewardEvent::CostGoldRewardEvent(AccountManager& inAccountManager, const std::string& handler)
    : EventTableAndRecord(inAccountManager, handler) {
    TableQuery.Received = [](CostGoldRewardTable& table) { SortByTargetValue(table.AllRewardItems); };
    // An empty record has 0 spent and nothing claimed, so a row with a target above 0 cannot be
    // claimed from it.
    RecordQuery.EmptyWhenUnread = true;
}

void CostGoldRewardEvent::Receive(const AccumulateCostGoldReward& inAccumulateCostGoldReward,
                                  EventClaimCallback inCallback) {
    AddGoldIndexRequest request;
    request.AID = EventAccountId(Account);
    request.IndexID = inAccumulateCostGoldReward.RewardItem.IndexID;
    // The claim keeps its own copy of the index, since the row passed in may not outlive the
    // request.
    Claim(
        request, [index = request.IndexID](CostGoldRewardRecord& record) { record.RewardedIndexID.push_back(index); },
        std::move(inCallback));
}

ENG_RECORD_DEFINE(AccumulateCostGoldReward, ENG_FIELD(TargetValue), ENG_FIELD(RewardItem))
ENG_RECORD_DEFINE(CostGoldRewardTable, ENG_FIELD(AllRewardItems))
ENG_RECORD_DEFINE(CostGoldRewardRecord, ENG_FIELD(AccumulateCostGold), ENG_FIELD(RewardedIndexID),
                  ENG_FIELD(IsBonusGet))

} // namespace Game
