/*
 * Runs the plays and reward pool resets of a game event and folds each successful reply into the
 * table, record and balance already held, so that a screen can redraw without new queries. Parts
 * that are not held are skipped, and a failed request leaves the held state as it was. The
 * caller's callback runs last, when the new values are in place.
 */
#include "events/LittleMaryManager.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "events/data/AddGoldRewardRecords.h"

namespace Game {

namespace {

// Takes the new total and not a change to it; without account data or its info nothing happens.
void SetBalance(AccountManager& account, int gold) {
    if (account.AccountData && account.AccountData->Info) account.AccountData->Info->SetGold(gold);
}

} // namespace

void LittleMaryManager::QueryTable(StoredQuery<Game::LittleMaryTable>::Callback callback) {
    Table.Send(Account, QueryTableRoute, std::move(callback));
}

void LittleMaryManager::QueryRecord(StoredQuery<Game::LittleMaryRecord>::Callback callback) {
    AddGoldAccountRequest request;
    request.AID = EventAccountId(Account);
    Record.Send(Account, QueryRecordRoute, std::move(callback), request);
}

void LittleMaryManager::LittleMary(int playTimes, PlayCallback callback) {
    LittleMaryPlayRequest request;
    request.AID = EventAccountId(Account);
    request.PlayTime = playTimes;
    // Both handlers below need the callback, and it can be moved only once, so they share one
    // copy.
    auto shared = std::make_shared<PlayCallback>(std::move(callback));
    // The reply handler uses this manager directly, so the manager must still exist when the reply
    // arrives.
    Account.SendRequest<LittleMaryResult>(
        PlayRoute, request, {},
        [this, shared](std::shared_ptr<WWWError> error, std::shared_ptr<LittleMaryResult> result) {
            // No value tells the caller that the play failed, which differs from a successful play
            // whose index list is empty.
            if (error || !result) {
                if (*shared) (*shared)(std::nullopt);
                return;
            }
            // The table may never have been asked for or may have been dropped while the request
            // was under way.
            if (Table.Held) {
                Table.Held->TotalGold = result->NowGoldPool;
                Table.Held->GoldRewardPlayer = result->GoldRewardPlayer;
            }
            // The reply's count replaces the held one instead of adding playTimes to it, so the
            // held count follows the server.
            if (Record.Held) Record.Held->TodayPlayTimes = result->NowPlayTimes;
            // The drawn items and the optional score item are gathered into one result, so the
            // reward is applied once; null items are left out.
            CreateItemResult reward;
            for (const auto& item : result->RewardItems)
                if (item) reward.Items.push_back(item);
            if (result->ScoreItem) reward.Items.push_back(result->ScoreItem);
            ApplyEventReward(Account, reward);
            // Set after the reward is applied, so the reply's total stands even if applying the
            // items touched the balance.
            SetBalance(Account, result->NowGold);
            if (*shared) (*shared)(result->IndexList);
        },
        [shared] {
            // There is no reply to read on this path, so it answers as a failed play and the
            // caller is not left waiting.
            if (*shared) (*shared)(std::nullopt);
        });
}

void LittleMaryManager::ResetRewardPool(std::function<void()> callback) {
    AddGoldAccountRequest request;
    request.AID = EventAccountId(Account);
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    Account.SendRequest<LittleMaryResetRewardPoolResult>(
        ResetRewardPoolRoute, request, {},
        [this, shared](std::shared_ptr<WWWError> error, std::shared_ptr<LittleMaryResetRewardPoolResult> result) {
            // The callback carries no result and runs after success and failure alike, so a caller
            // sees the outcome only in the held data.
            if (!error && result) {
                SetBalance(Account, result->NowGold);
                if (Table.Held) Table.Held->GoldRewardPlayer = result->GoldRewardPlayer;
                if (Record.Held) {
                    // The next refresh time and the pool's items are replaced together, so the
                    // held record does not pair a new time with old items.
                    Record.Held->NextRefreshDropTime = result->NextRefreshDropTime;
                    Record.Held->PoolItemDatas = result->PoolItemDatas;
                }
                if (result->ScoreItem) {
                    CreateItemResult score;
                    score.Items.push_back(result->ScoreItem);
                    ApplyEventReward(Account, score);
                }
            }
            if (*shared) (*shared)();
        },
        [shared] {
            if (*shared) (*shared)();
        });
}

AccountData* LittleMaryManager::GetAccountData() const {
    // The pointer is borrowed from the account and is null while there is no account data.
    return Account.AccountData.get();
}

} // namespace Game
