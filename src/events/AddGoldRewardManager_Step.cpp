/*
 * Offers one choice for each reached step of a top-up table and remembers the choice taken under
 * the step's target written as text. CanClaim and FindStep build that text with StepKey, while
 * ReceiveReward takes it ready-made. A caller must therefore pass a key made by StepKey, or the
 * step would still read as untaken after its claim.
 */
#include "events/AddGoldRewardManager_Step.h"

#include <algorithm>

#include "core/TextFormat.h"

namespace Game {

AddGoldRewardManager_Step::AddGoldRewardManager_Step(AccountManager& inAccountManager)
    : EventTableAndRecord(inAccountManager, "AddGoldReward_Step_Handler") {
    TableQuery.Received = [](AddGoldRewardTable_Step& table) { SortByTargetValue(table.StepDatas); };
}

std::string AddGoldRewardManager_Step::StepKey(float targetValue) {
    return TextFormat::GeneralFloat(targetValue);
}

bool AddGoldRewardManager_Step::CanClaim(const AddGoldRewardItem_Step& step, const AddGoldRewardRecord_Step& record) {
    // The record is keyed by step, not by choice: once "150" is present, the step at 150 is closed
    // whichever IndexID is stored there.
    return record.AccumulateAddGold >= step.TargetValue && !record.RewardedIndexID.contains(StepKey(step.TargetValue));
}

const AddGoldRewardItem_Step* AddGoldRewardManager_Step::FindStep(const AddGoldRewardTable_Step& table,
                                                                  const std::string& key) {
    // Keys are compared as text because the record and the claim hold text; two targets that round
    // to the same text would share a key, and the earlier one is found.
    const auto found = std::find_if(table.StepDatas.begin(), table.StepDatas.end(),
                                    [&](const auto& step) { return StepKey(step.TargetValue) == key; });
    // The pointer leads into the table's own vector, so it must not be kept once the table is
    // replaced or its steps change.
    return found == table.StepDatas.end() ? nullptr : &*found;
}

void AddGoldRewardManager_Step::ReceiveReward(const std::string& inTargetValueStep, int inIndexID,
                                              EventClaimCallback inCallback) {
    AddGoldStepRequest request;
    request.AID = EventAccountId(Account);
    request.TargetValue = inTargetValueStep;
    request.IndexID = inIndexID;
    Claim(
        request,
        [inTargetValueStep, inIndexID](AddGoldRewardRecord_Step& record) {
            record.RewardedIndexID[inTargetValueStep] = inIndexID;
        },
        std::move(inCallback));
}

} // namespace Game
