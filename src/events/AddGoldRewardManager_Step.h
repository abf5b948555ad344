#pragma once

#include <string>

#include "events/StoredQuery.h"
#include "events/data/AddGoldRewardRecords.h"

namespace Game {

class AccountManager;

// The stepped top-up: steps of a target each, sorted by target as they arrive; once a step's target is reached the
// player takes exactly one of its choices. The record names each taken step by its key.
class AddGoldRewardManager_Step : public EventTableAndRecord<AddGoldRewardTable_Step, AddGoldRewardRecord_Step> {
public:
    static constexpr const char* TargetValueKey = "TargetValue";
    static constexpr const char* IndexKey = "IndexID";
    // Declared beside the keys it sends; not sent.
    static constexpr const char* ItemKey = "Item";
    // The server's refusals (none is compared by the client).
    static constexpr const char* ErrorData = "Error_Data";
    static constexpr const char* ErrorReward = "Error_NoRewardItem";
    static constexpr const char* ErrorTargetGold = "Error_TargetGold";
    static constexpr const char* ErrorReceived = "Error_Received";

    explicit AddGoldRewardManager_Step(AccountManager& inAccountManager);

    // A step's key in the record, the claim and the tabs: its target in the general form of a 32-bit float (at
    // most 7 significant digits, no decimal part for a whole number: 150, 99.5). The server's record uses it too.
    static std::string StepKey(float targetValue);
    // The step is reached (exactly is enough) and none of its choices is taken.
    static bool CanClaim(const AddGoldRewardItem_Step& step, const AddGoldRewardRecord_Step& record);
    // The first step of the table with that key, or null.
    static const AddGoldRewardItem_Step* FindStep(const AddGoldRewardTable_Step& table, const std::string& key);

    // Takes choice `inIndexID` of the step ({"AID", "TargetValue": the step key, "IndexID"}); on success the held
    // record names it under the step key.
    void ReceiveReward(const std::string& inTargetValueStep, int inIndexID, EventClaimCallback inCallback);
};

} // namespace Game
