#pragma once

#include "events/AddGoldSingleTargetEvent.h"

namespace Game {

class AccountManager;

// The accumulated top-up B: once its one target is reached the player claims one row of its list, then nothing
// more is offered.
class AddGoldRewardManager_B : public AddGoldSingleTargetEvent {
public:
    static constexpr const char* IndexKey = "IndexID";
    static constexpr const char* ErrorSetting = "Error_NoTable";

    explicit AddGoldRewardManager_B(AccountManager& inAccountManager)
        : AddGoldSingleTargetEvent(inAccountManager, "AddGoldReward_B_Handler") {}

    // Claims the chosen row ({"AID", "IndexID"}).
    void ReceiveReward(const RewardItem& inRewardData, EventClaimCallback inCallback) {
        AddGoldIndexRequest request;
        request.AID = EventAccountId(Account);
        request.IndexID = inRewardData.IndexID;
        ClaimAll(request, std::move(inCallback));
    }
};

} // namespace Game
