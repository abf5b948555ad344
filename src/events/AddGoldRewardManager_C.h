#pragma once

#include "events/AddGoldSingleTargetEvent.h"

namespace Game {

class AccountManager;

// The accumulated top-up C: once its one target is reached every row of its list is claimed by one claim that
// names no row.
class AddGoldRewardManager_C : public AddGoldSingleTargetEvent {
public:
    // Declared beside the other events' keys; the claim does not send it.
    static constexpr const char* ItemKey = "Item";

    explicit AddGoldRewardManager_C(AccountManager& inAccountManager)
        : AddGoldSingleTargetEvent(inAccountManager, "AddGoldReward_C_Handler") {}

    // Claims every row ({"AID"} only).
    void ReceiveReward(EventClaimCallback inCallback) {
        AddGoldAccountRequest request;
        request.AID = EventAccountId(Account);
        ClaimAll(request, std::move(inCallback));
    }
};

} // namespace Game
