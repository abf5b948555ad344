/*
 * Answers the two friend-helper queries from cached data where it still holds and from the server
 * otherwise. A cached answer reaches the callback before the query returns, a requested one later,
 * so callers must cope with both orders. The two caches are linked: the candidate list is reused
 * only while a use record is held, yet asking for candidates does not fetch that record.
 */
#include "challenges/FriendFightHelpManager.h"

#include <algorithm>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "challenges/ChallengeRequests.h"
#include "challenges/data/FriendFightHelpData.h"
#include "character/data/RoleData.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"

namespace Game {

using ChallengeRequests::LogFailure;

// A new record starts on the current game day, so it counts as today's until the day changes.
FriendFightHelpData::FriendFightHelpData() : Day(TimeHelper::NowTime().DayOfYear()) {}

void FriendFightHelpData::Reset() {
    Day = TimeHelper::NowTime().DayOfYear();
    UsedAIDs.clear();
}

FriendFightHelpManager::FriendFightHelpManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    current_ = this;
}

FriendFightHelpManager::~FriendFightHelpManager() {
    // An older model dropped after a newer one was built must not clear the newer instance.
    if (current_ == this) current_ = nullptr;
}

void FriendFightHelpManager::QueryFriendHelpData(HelpDataCallback inCallback) {
    // A record with Day 120 is served while the clock says day 120; on day 121 the query goes to
    // the server again.
    if (FriendFightHelpData && FriendFightHelpData->Day == TimeHelper::NowTime().DayOfYear()) {
        if (inCallback) inCallback(FriendFightHelpData);
        return;
    }
    Account.SendRequest<Game::FriendFightHelpData>(
        QueryDataRoute, EmptyRequest{}, {},
        [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<Game::FriendFightHelpData> reply) {
            LogFailure(QueryDataRoute, error);
            if (!error && reply) FriendFightHelpData = reply;
            if (inCallback) inCallback(error ? nullptr : reply);
        },
        [inCallback] {
            if (inCallback) inCallback(nullptr);
        });
}

int FriendFightHelpManager::UsedCandidateCount() const {
    if (!GameFriendFightDataList || !FriendFightHelpData) return 0;
    const auto& used = FriendFightHelpData->UsedAIDs;
    return static_cast<int>(std::count_if(
        GameFriendFightDataList->begin(), GameFriendFightDataList->end(), [&used](const GameFriendFightData& offered) {
            const auto& account = offered.FightAccountData;
            // A candidate without an account, info or id cannot be matched, so it counts as
            // unused; the check also guards the dereference below.
            if (!account || !account->Info || !account->Info->_id) return false;
            return std::find(used.begin(), used.end(), *account->Info->_id) != used.end();
        }));
}

void FriendFightHelpManager::QueryFriendHelper(HelperListCallback inCallback) {
    // One used candidate is enough to drop the whole list: three offered with one used gives a
    // count of 1 and a new request. The record is tested separately because the count is also 0
    // without one, which would pass for nobody used.
    if (GameFriendFightDataList && FriendFightHelpData && UsedCandidateCount() == 0) {
        if (inCallback) inCallback(GameFriendFightDataList);
        return;
    }
    Account.SendRequest<Game::GameFriendFightDataList>(
        QueryFriendHelperRoute, EmptyRequest{}, {},
        [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<Game::GameFriendFightDataList> reply) {
            LogFailure(QueryFriendHelperRoute, error);
            if (error || !reply) {
                if (inCallback) inCallback(nullptr);
                return;
            }
            // The list moves into a vector of its own, which the cache and the callback then
            // share. Callers still holding the previous list keep it unchanged.
            auto list = std::make_shared<std::vector<GameFriendFightData>>(std::move(reply->List));
            GameFriendFightDataList = list;
            if (inCallback) inCallback(list);
        },
        [inCallback] {
            if (inCallback) inCallback(nullptr);
        });
}

} // namespace Game
