#include "account/FBManager.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "account/FBInviteData.h"
#include "account/FBShareData.h"
#include "engine/base/Log.h"
#include "items/CreateItemResult.h"
#include "items/ItemManager.h"
#include "net/json/JsonSerializer.h"
#include "social/FBInviteRewardStaticData.h"

namespace Game {

namespace {

using nlohmann::ordered_json;

FBManager*& CurrentSlot() {
    static FBManager* current = nullptr;
    return current;
}

std::shared_ptr<WWWError> NoBody(const char* route) {
    return std::make_shared<WWWError>(WWWError::WWW_ERROR, std::string(route) + ": the reply has no body");
}

} // namespace

FBManager::FBManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    CurrentSlot() = this;
}

FBManager::~FBManager() {
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

FBManager* FBManager::Current() {
    return CurrentSlot();
}

std::string FBManager::AccountId() const {
    return Account.AccountData && Account.AccountData->Info ? Account.AccountData->Info->ID() : std::string();
}

void FBManager::QueryFBInviteData(InviteCallback inCallback) {
    Account.Request("FBInviteHandler.QueryFBInviteData", ordered_json::object(),
                    [this, inCallback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                               std::shared_ptr<ordered_json> data) {
                        std::shared_ptr<Game::FBInviteData> record;
                        if (!error) {
                            record = data ? JsonSerializer::Deserialize<Game::FBInviteData>(*data) : nullptr;
                            if (!record) error = NoBody("FBInviteHandler.QueryFBInviteData");
                        }
                        if (record) {
                            std::sort(record->GetedList.begin(), record->GetedList.end(), std::greater<>());
                            FBInviteData = record;
                        }
                        if (inCallback) inCallback(error, record);
                    });
}

void FBManager::InviteReward(int inInviteCount, RewardCallback inCallback) {
    const bool known = FBInviteRewardStaticData::GetStaticData(inInviteCount) != nullptr;
    const bool received = FBInviteData && std::find(FBInviteData->GetedList.begin(), FBInviteData->GetedList.end(),
                                                    inInviteCount) != FBInviteData->GetedList.end();
    if (!known || received) {
        // Nothing to ask for, and nobody is called back.
        eng::log::Info("FBManager: invite step {} is {}", inInviteCount, known ? "already received" : "not a reward");
        return;
    }
    ordered_json body = {{"AID", FBInviteData ? FBInviteData->AID : AccountId()}, {"InviteCount", inInviteCount}};
    Account.Request("FBInviteHandler.InviteReward", std::move(body),
                    [this, inInviteCount, inCallback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                                              std::shared_ptr<ordered_json> data) {
                        auto result = !error && data ? JsonSerializer::Deserialize<CreateItemResult>(*data) : nullptr;
                        if (!result) {
                            if (inCallback) inCallback(false, nullptr);
                            return;
                        }
                        if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(*result);
                        if (FBInviteData) {
                            auto& got = FBInviteData->GetedList;
                            if (std::find(got.begin(), got.end(), inInviteCount) == got.end())
                                got.push_back(inInviteCount);
                        }
                        if (inCallback) inCallback(true, result);
                    });
}

void FBManager::InviteCount(int inInviteCount, BoolCallback inCallback) {
    Account.Request("FBInviteHandler.InviteCount", ordered_json{{"InviteCount", inInviteCount}},
                    [this, inCallback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                               std::shared_ptr<ordered_json> data) {
                        auto record = !error && data ? JsonSerializer::Deserialize<Game::FBInviteData>(*data) : nullptr;
                        if (record) FBInviteData = record;
                        if (inCallback) inCallback(record != nullptr);
                    });
}

void FBManager::ShareRequest(const char* route, ShareCallback callback) {
    Account.Request(route, ordered_json{{"AID", AccountId()}},
                    [this, route, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                  std::shared_ptr<ordered_json> data) {
                        std::shared_ptr<Game::FBShareData> record;
                        if (!error) {
                            record = data ? JsonSerializer::Deserialize<Game::FBShareData>(*data) : nullptr;
                            if (!record) error = NoBody(route);
                        }
                        if (record) FBShareData = record;
                        if (callback) callback(error, record);
                    });
}

void FBManager::ItemsRequest(const char* route, ItemsCallback callback) {
    Account.Request(
        route, ordered_json{{"AID", AccountId()}},
        [route, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<ordered_json> data) {
            std::shared_ptr<CreateItemResult> result;
            if (!error) {
                result = data ? JsonSerializer::Deserialize<CreateItemResult>(*data) : nullptr;
                if (!result) error = NoBody(route);
            }
            if (callback) callback(error, error ? nullptr : result);
        });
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
