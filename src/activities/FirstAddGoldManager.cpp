/*
 * Sends the first top-up claim for the account and marks the held record once it succeeds.
 */
#include "activities/FirstAddGoldManager.h"

#include "events/data/AddGoldRewardRecords.h"

namespace Game {

void FirstAddGoldManager::ReceiveReward(EventClaimCallback inCallback) {
    AddGoldAccountRequest request;
    request.AID = EventAccountId(Account);
    SendEventClaim(
        Account, ReceiveRewardRoute, request,
        [this] {
            // Nothing is held before a query or after ClearCache.
            if (Record.Held) Record.Held->Rewarded = true;
        },
        std::move(inCallback));
}

} // namespace Game
