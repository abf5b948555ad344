#pragma once

#include <string>

#include "events/StoredQuery.h"
#include "events/data/AddGoldRewardRecords.h"

namespace Game {

class AccountManager;

// What the accumulated top-ups B and C share: one target for the whole event, rows in server order, one claim
// offered once the target is reached while nothing is claimed, and every row marked claimed by a successful claim.
class AddGoldSingleTargetEvent : public EventTableAndRecord<AccumulateAddGoldTable_BC, AccumulateAddGoldRecord> {
public:
    static constexpr const char* ErrorReward = "Error_NoRewardItem";
    static constexpr const char* ErrorTargetGold = "Error_TargetGold";
    static constexpr const char* ErrorReceived = "Error_Received";

    AddGoldSingleTargetEvent(AccountManager& inAccountManager, const std::string& handler)
        : EventTableAndRecord(inAccountManager, handler) {}

    // The target is reached (exactly is enough) and nothing is claimed yet.
    static bool ClaimOffered(const AccumulateAddGoldTable_BC& table, const AccumulateAddGoldRecord& record);
    static bool IsClaimed(const RewardItem& row, const AccumulateAddGoldRecord& record);

protected:
    // Sends the claim; on success every row of the held table reads as claimed.
    template <class Request> void ClaimAll(const Request& request, EventClaimCallback callback) {
        Claim(
            request, [this](AccumulateAddGoldRecord& record) { MarkEveryRow(record); }, std::move(callback));
    }

private:
    void MarkEveryRow(AccumulateAddGoldRecord& record) const;
};

} // namespace Game
