#pragma once

#include "events/StoredQuery.h"
#include "events/data/AddGoldRewardRecords.h"

namespace Game {

class AccountManager;

// The accumulated top-up A: rows of a target each, every reached row claimed once, row by row. The table's rows
// are sorted by target, smallest first, as they arrive.
class AddGoldRewardManager_A : public EventTableAndRecord<AccumulateAddGoldTable_A, AccumulateAddGoldRecord> {
public:
    static constexpr const char* IndexKey = "IndexID";
    // The server's refusals (none is compared by the client).
    static constexpr const char* ErrorTimeUp = "Error_Time's Up";
    static constexpr const char* ErrorReward = "Error_NoRewardItem";
    static constexpr const char* ErrorTargetGold = "Error_TargetGold";
    static constexpr const char* ErrorReceived = "Error_Received";

    explicit AddGoldRewardManager_A(AccountManager& inAccountManager);

    // The held table, else "AddGoldReward_A_Handler.QueryTable" (never re-sent while a table is held).
    void QueryAccumulateAddGoldTable_A(StoredQuery<AccumulateAddGoldTable_A>::Callback callback) {
        QueryTable(false, std::move(callback));
    }
    // The held record unless forced, else "AddGoldReward_A_Handler.QueryRecord".
    void QueryAccumulateAddGoldRecord_A(bool force, StoredQuery<AccumulateAddGoldRecord>::Callback callback) {
        QueryRecord(force, std::move(callback));
    }
    // Claims one row ({"AID", "IndexID"}); on success that row reads as claimed in the held record.
    void ReceiveReward(const AccumulateAddGoldRewatdItem_A& inAddGoldData, EventClaimCallback inCallback);

    // The row is reached (exactly reaching its target is enough) and not claimed.
    static bool CanClaim(const AccumulateAddGoldRewatdItem_A& row, const AccumulateAddGoldRecord& record);
    static bool IsClaimed(const AccumulateAddGoldRewatdItem_A& row, const AccumulateAddGoldRecord& record);
};

} // namespace Game
