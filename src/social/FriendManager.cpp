#include "social/FriendManager.h"

#include <algorithm>

#include "account/AccountManager.h"
#include "account/EmptyRequest.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "net/http/WWWError.h"
#include "social/GameFriendData.h"

namespace Game {

GameFriendData::GameFriendData() : LastGift(TimeHelper::NowTime().AddDays(-1)) {}

namespace {

void SortByLastLogin(std::vector<std::shared_ptr<GameFriendData>>& list) {
    const auto lastLogin = [](const std::shared_ptr<GameFriendData>& entry) {
        return entry && entry->Info ? entry->Info->LastLogin : eng::DateTime();
    };
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return lastLogin(b) < lastLogin(a); });
}

} // namespace

FriendManager::FriendManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    current_ = this;
}

FriendManager::~FriendManager() {
    // An older model dropped after a newer one was built must not clear the newer instance.
    if (current_ == this) current_ = nullptr;
}

void FriendManager::QueryGameFriends(std::function<void(bool)> inCallback) {
    Account.SendRequest<NetGameFriendData>(
        QueryGameFriendsRoute, EmptyRequest{}, {},
        [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<NetGameFriendData> reply) {
            if (error) eng::log::Error("{}: {}", QueryGameFriendsRoute, error->Message);
            const bool ok = !error && reply;
            if (ok) {
                SortByLastLogin(reply->Friends);
                SortByLastLogin(reply->AskList);
                SortByLastLogin(reply->BlackList);
                GameFriendData = reply;
            }
            if (inCallback) inCallback(ok);
        },
        [inCallback] {
            if (inCallback) inCallback(false);
        });
}

bool FriendManager::IsFriend(const std::string& inAID) const {
    if (!GameFriendData || inAID.empty()) return false;
    return std::any_of(GameFriendData->Friends.begin(), GameFriendData->Friends.end(),
                       [&](const std::shared_ptr<Game::GameFriendData>& f) { return f && f->AID() == inAID; });
}

} // namespace Game
