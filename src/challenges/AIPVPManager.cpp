/*
 * Sends the stored-team fight requests through the account and keeps the replies for other code to
 * read. Most requests go through SendStored, which logs a failure, stores a good reply and then
 * calls back. The extra reward and the fight have handlers of their own, because their replies
 * also change items, and they may query the opponents again before the caller hears back.
 * LastAIFightData, written by AIPVPFight, is what AIPVPControl replays.
 */
#include "challenges/AIPVPManager.h"

#include <utility>
#include <vector>

#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "challenges/AIPVPRecordContainer.h"
#include "challenges/ChallengeRequests.h"
#include "challenges/data/AIFightData.h"
#include "challenges/data/AIPVPEnemyInfo.h"
#include "challenges/data/AIPVPExtraRewardData.h"
#include "challenges/data/AIPVPOrder.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "net/http/WWWError.h"

namespace Game {

using ChallengeRequests::LogFailure;

// The fight request: the order's list and the opponent's account id.
class AIPVPFightRequest : public AIPVPOrder {
public:
    std::string EnemyID;
};
ENG_RECORD_DERIVED(AIPVPFightRequest, AIPVPOrder, ENG_FIELD(EnemyID))

class AIPVPFightValueRequest {
public:
    int FightValue = 0;
};
ENG_RECORD(AIPVPFightValueRequest, ENG_FIELD(FightValue))

namespace {

void ApplyItems(AccountManager& account, const std::vector<std::shared_ptr<ItemData>>& items) {
    // Skips an empty list, and does nothing while the account has no item manager.
    if (account.ItemManager && !items.empty()) account.ItemManager->ProcessCreateItemResult(items, "");
}

// Sends a request whose reply is stored in `slot` on success; the callback gets (error, none) or (none, reply).
template <class Reply, class Request>
void SendStored(AccountManager& account, const char* route, const Request& request, std::shared_ptr<Reply>& slot,
                AIPVPManager::Callback<Reply> callback) {
    // The slot is captured by reference and written when the reply arrives, so it must be a field
    // that outlives the request, not a local variable.
    account.SendRequest<Reply>(
        route, request, {},
        [route, &slot, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<Reply> reply) {
            LogFailure(route, error);
            // A failed request leaves the earlier value in place. Storing comes before the
            // callback, so the callback can already read the new value from the field.
            if (!error && reply) slot = reply;
            if (callback) callback(error, error ? nullptr : reply);
        });
}

} // namespace

void AIPVPManager::QueryEnemys(Callback<Game::AIPVPEnemyInfo> inCallback) {
    SendStored(Account, QueryEnemysRoute, EmptyRequest{}, AIPVPEnemyInfo, std::move(inCallback));
}

// Fills the same field as QueryEnemys, so readers see one current set of opponents whichever
// request came last.
void AIPVPManager::ResetEnemys(Callback<Game::AIPVPEnemyInfo> inCallback) {
    SendStored(Account, ResetEnemysRoute, EmptyRequest{}, AIPVPEnemyInfo, std::move(inCallback));
}

void AIPVPManager::GetOrder(Callback<Game::AIPVPOrder> inCallback) {
    SendStored(Account, GetOrderRoute, EmptyRequest{}, AIPVPOrder, std::move(inCallback));
}

void AIPVPManager::SetOrder(const Game::AIPVPOrder& inOrder) {
    // The stored order changes when the server's reply arrives and not at the call. With no
    // callback, a failure is just logged.
    SendStored<Game::AIPVPOrder>(Account, SetOrderRoute, inOrder, AIPVPOrder, {});
}

void AIPVPManager::QueryAIPVPRecord(Callback<Game::AIPVPRecordContainer> inCallback) {
    SendStored(Account, QueryAIPVPRecordRoute, EmptyRequest{}, AIPVPRecordContainer, std::move(inCallback));
}

void AIPVPManager::GetExtraReward(Callback<AIPVPExtraRewardData> inCallback) {
    Account.SendRequest<AIPVPExtraRewardData>(
        GetExtraRewardRoute, EmptyRequest{}, {},
        [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<AIPVPExtraRewardData> reply) {
            LogFailure(GetExtraRewardRoute, error);
            if (error || !reply) {
                if (inCallback) inCallback(error, nullptr);
                return;
            }
            ApplyItems(Account, reply->Items);
            // Updates the loaded opponent info in place; if none has been loaded yet, there is
            // nothing to update.
            if (AIPVPEnemyInfo && reply->Data) AIPVPEnemyInfo->SetInfo(*reply->Data);
            // Stage 0 again: the third reward was taken and the server began a new set, so the opponents changed.
            if (reply->Data && reply->Data->Reward == 0) {
                // The caller hears back after the new opponents were asked for, and still gets its
                // reward if that query fails. With Reward at 2, for example, the callback runs at
                // once.
                QueryEnemys([inCallback, reply](std::shared_ptr<WWWError>, std::shared_ptr<Game::AIPVPEnemyInfo>) {
                    if (inCallback) inCallback(nullptr, reply);
                });
                return;
            }
            if (inCallback) inCallback(nullptr, reply);
        });
}

void AIPVPManager::AIPVPFight(const std::string& inEnemyId, const Game::AIPVPOrder& inOrder,
                              Callback<AIFightData> inCallback) {
    AIPVPFightRequest request;
    // Copies the order into the request before the opponent's id is added.
    request.Copy(inOrder);
    request.EnemyID = inEnemyId;
    Account.SendRequest<AIFightData>(
        AIPVPFightRoute, request, {},
        [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<AIFightData> reply) {
            LogFailure(AIPVPFightRoute, error);
            if (error || !reply) {
                // The set may have changed on the server: refresh it before the caller hears of the failure.
                QueryEnemys([inCallback, error](std::shared_ptr<WWWError>, std::shared_ptr<Game::AIPVPEnemyInfo>) {
                    // Passes on the fight's own error, not that of the refresh. LastAIFightData
                    // keeps the fight before this one.
                    if (inCallback) inCallback(error, nullptr);
                });
                return;
            }
            // Stored before the callback runs, so a caller that starts the replay from there finds
            // this fight.
            LastAIFightData = reply;
            ApplyItems(Account, reply->Items);
            if (Account.ItemManager) {
                // Takes one entry item from the local inventory, after a successful reply alone;
                // an account without the item is left as it is.
                if (const auto entry = Account.ItemManager->GetItemByID(EnterItemID))
                    Account.ItemManager->CostItem(entry->UID(), 1);
            }
            if (inCallback) inCallback(nullptr, reply);
        });
}

void AIPVPManager::GM_SetNowFightValue(int inValue, std::function<void()>) {
    AIPVPFightValueRequest request;
    request.FightValue = inValue;
    Account.SendRequest<EmptyReply>(GMSetNowFightValueRoute, request, {});
}

} // namespace Game
