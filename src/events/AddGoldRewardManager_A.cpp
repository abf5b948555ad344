/*
 * Hands out top-up rewards row by row: the table is sorted by target as it arrives, CanClaim
 * compares a row with the amount topped up and the list of claimed indexes, and ReceiveReward
 * sends the claim. On success the index joins that list, so the row stops being claimable without
 * a new record query.
 */
#include "events/AddGoldRewardManager_A.h"

#include <algorithm>

namespace Game {

AddGoldRewardManager_A::AddGoldRewardManager_A(AccountManager& inAccountManager)
    : EventTableAndRecord(inAccountManager, "AddGoldReward_A_Handler") {
    TableQuery.Received = [](AccumulateAddGoldTable_A& table) { SortByTargetValue(table.AllRewardItems); };
}

void AddGoldRewardManager_A::ReceiveReward(const AccumulateAddGoldRewatdItem_A& inAddGoldData,
                                           EventClaimCallback inCallback) {
    AddGoldIndexRequest request;
    request.AID = EventAccountId(Account);
    request.IndexID = inAddGoldData.RewardItem.IndexID;
    // The index is captured by value because the reply can come after the caller's row is gone.
    Claim(
        request,
        [index = request.IndexID](AccumulateAddGoldRecord& record) { record.RewardedIndexID.push_back(index); },
        std::move(inCallback));
}

bool AddGoldRewardManager_A::IsClaimed(const AccumulateAddGoldRewatdItem_A& row,
                                       const AccumulateAddGoldRecord& record) {
    const auto& claimed = record.RewardedIndexID;
    return std::find(claimed.begin(), claimed.end(), row.RewardItem.IndexID) != claimed.end();
}

bool AddGoldRewardManager_A::CanClaim(const AccumulateAddGoldRewatdItem_A& row, const AccumulateAddGoldRecord& record) {
    // With 500 topped up, a row at 500 passes and one at 501 does not.
    return record.AccumulateAddGold >= row.TargetValue && !IsClaimed(row, record);
}

} // namespace Game
