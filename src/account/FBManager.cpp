/*
 * Sends an account's friend-invite and share requests and keeps the latest invite and share
 * records for the rest of the client. The requests go through the account manager's SendRequest
 * with up to two handlers: one that updates the records held here and one that answers the caller.
 * InviteReward checks the invite record before asking, so an earlier QueryFBInviteData lets it
 * turn down steps already received. The handlers capture this object, so it has to outlive its
 * open requests.
 */
#include "account/FBManager.h"

#include <algorithm>
#include <functional>

#include "account/FBRequests.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/data/FBInviteData.h"
#include "account/data/FBShareData.h"
#include "account/model/AccountManager.h"
#include "account/model/AccountModelLinks.h"
#include "engine/base/Log.h"
#include "items/data/CreateItemResult.h"
#include "social/data/FBInviteRewardStaticData.h"

namespace Game {

namespace {

// Holds the manager that Current returns, without owning it; null until one is built.
FBManager*& CurrentSlot() {
    static FBManager* current = nullptr;
    return current;
}

} // namespace

FBManager::FBManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    // The newest manager takes over, even while an older one still exists.
    CurrentSlot() = this;
}

FBManager::~FBManager() {
    // Destroying an older manager must not clear a newer one: if B was built after A, deleting A
    // leaves B current.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

FBManager* FBManager::Current() {
    return CurrentSlot();
}

std::string FBManager::AccountId() const {
    return Account.AccountData && Account.AccountData->Info ? Account.AccountData->Info->ID() : std::string();
}

void FBManager::QueryFBInviteData(InviteCallback inCallback) {
    Account.SendRequest<Game::FBInviteData>(
        "FBInviteHandler.QueryFBInviteData", EmptyRequest{},
        [this](Game::FBInviteData& record) { ApplyInviteData(record, true); }, std::move(inCallback));
}

void FBManager::ApplyInviteData(Game::FBInviteData& record, bool sortGot) {
    // Sorted from high to low, so 1, 5, 3 becomes 5, 3, 1. InviteCount passes false and keeps the
    // order it received.
    if (sortGot) std::sort(record.GetedList.begin(), record.GetedList.end(), std::greater<>());
    // A new object is made for each answer, so whoever holds the previous pointer keeps the old
    // state unchanged.
    FBInviteData = std::make_shared<Game::FBInviteData>(record);
}

void FBManager::InviteReward(int inInviteCount, RewardCallback inCallback) {
    const bool known = FBInviteRewardStaticData::GetStaticData(inInviteCount) != nullptr;
    // Before the first invite record has come in, no step counts as received and the request goes
    // out.
    const bool received = FBInviteData && std::find(FBInviteData->GetedList.begin(), FBInviteData->GetedList.end(),
                                                    inInviteCount) != FBInviteData->GetedList.end();
    if (!known || received) {
        // Nothing to ask for, and nobody is called back.
        eng::log::Info("FBManager: invite step {} is {}", inInviteCount, known ? "already received" : "not a reward");
        return;
    }
    FBInviteRewardRequest request;
    request.AID = FBInviteData ? FBInviteData->AID : AccountId();
    request.InviteCount = inInviteCount;
    Account.SendRequest<CreateItemResult>(
        "FBInviteHandler.InviteReward", request,
        [this, inInviteCount](CreateItemResult& result) { ApplyInviteReward(inInviteCount, result); },
        [inCallback = std::move(inCallback)](std::shared_ptr<WWWError>, std::shared_ptr<CreateItemResult> result) {
            // The error itself is not passed on; success is told by a result being present.
            if (inCallback) inCallback(result != nullptr, result);
        });
}

void FBManager::ApplyInviteReward(int inInviteCount, const CreateItemResult& result) {
    AccountModelLinks::Current().RewardReceived(Account, result);
    if (FBInviteData) {
        auto& got = FBInviteData->GetedList;
        // The step may already be listed, for instance if a fresh invite record arrived while the
        // reward request was open, so it is added only once. This changes the shared record in
        // place, and its holders see the new step.
        if (std::find(got.begin(), got.end(), inInviteCount) == got.end()) got.push_back(inInviteCount);
    }
}

void FBManager::InviteCount(int inInviteCount, BoolCallback inCallback) {
    FBInviteCountRequest request;
    request.InviteCount = inInviteCount;
    Account.SendRequest<Game::FBInviteData>(
        "FBInviteHandler.InviteCount", request, [this](Game::FBInviteData& record) { ApplyInviteData(record, false); },
        [inCallback = std::move(inCallback)](std::shared_ptr<WWWError>, std::shared_ptr<Game::FBInviteData> record) {
            if (inCallback) inCallback(record != nullptr);
        });
}

// Querying and updating differ only in the route: either answer replaces the share record held
// here.
void FBManager::ShareRequest(const char* route, ShareCallback callback) {
    FBAccountRequest request;
    request.AID = AccountId();
    Account.SendRequest<Game::FBShareData>(
        route, request,
        [this](Game::FBShareData& record) { FBShareData = std::make_shared<Game::FBShareData>(record); },
        std::move(callback));
}

void FBManager::ItemsRequest(const char* route, ItemsCallback callback) {
    FBAccountRequest request;
    request.AID = AccountId();
    // No update handler is given: the items go to the caller alone, and no record of this class
    // changes.
    Account.SendRequest<CreateItemResult>(route, request, {}, std::move(callback));
}

void FBManager::QueryFBShareData(ShareCallback inCallback) {
    ShareRequest("FBShareHandler.QueryAccountFBShareData", std::move(inCallback));
}

void FBManager::GetFBShareReward(ItemsCallback inCallback) {
    ItemsRequest("FBShareHandler.GetFBShareReward", std::move(inCallback));
}

void FBManager::GetFBShareRewardData(ItemsCallback inCallback) {
    ItemsRequest("FBShareHandler.GetFBShareRewardData", std::move(inCallback));
}

void FBManager::UpdateFBShareData(ShareCallback inCallback) {
    ShareRequest("FBShareHandler.UpdateAccountFBShare", std::move(inCallback));
}

} // namespace Game
