/*
 * Fetches reward tables, hub pictures and the first-defeat record from the server and keeps the
 * answers for later calls. A held answer is given back at once, inside the call, while a fetched
 * one arrives through the callback later, so callers must cope with both. Reward tables of both
 * kinds share one map, keyed by feature-switch id. Failed requests store nothing, which lets the
 * next call ask again.
 */
#include "activities/BusinessActivityManager.h"

#include <utility>

#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "activities/data/BusinessActivityImageDatas.h"
#include "activities/data/FirstFailGameRecords.h"
#include "activities/data/RewardItems.h"
#include "core/VersionControlManager.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"

namespace Game {

// The body of the reward-table query.
class RewardTableRequest {
public:
    // The member's name is also the key in the request body, so renaming it changes what the
    // server receives.
    std::string Version;
};
ENG_RECORD(RewardTableRequest, ENG_FIELD(Version))

BusinessActivityManager::BusinessActivityManager(AccountManager& inAccountManager) : Account(inAccountManager) {}

BusinessActivityManager::~BusinessActivityManager() = default;

void BusinessActivityManager::QueryRewardTable(const std::string& inVersionID, RewardTableCallback inCallback) {
    if (auto held = ActivityRweardTables.find(inVersionID); held != ActivityRweardTables.end() && held->second) {
        if (inCallback) inCallback(held->second);
        return;
    }
    // The first flag is true just for the caller that creates the waiting list, and that caller
    // sends the request. With three calls for one id before the reply, one request goes out and
    // three callbacks wait.
    auto [waiting, first] = waiting_.try_emplace(inVersionID);
    waiting->second.push_back(std::move(inCallback));
    if (!first) return;
    ++RewardTableRequests;
    RewardTableRequest request;
    request.Version = inVersionID;
    Account.SendRequest<RewardItems>(
        QueryRewardTableRoute, request, {},
        [this, inVersionID](std::shared_ptr<WWWError> error, std::shared_ptr<RewardItems> table) {
            // A table without rows is an answer too: it is kept, so the event shows no rewards and is not asked
            // again on every call.
            if (!error && table && table->AllRewardItems.empty())
                eng::log::Warning("BusinessActivityManager: the reward table of {} has no rows", inVersionID);
            // An error wins over any table that came with it: nothing is stored and the waiting
            // callers get null.
            if (error) table.reset();
            if (table) ActivityRweardTables[inVersionID] = table;
            // The list is taken out of the map before the callbacks run. A callback that asks for
            // the same id again then finds the stored table or, after an error, starts a new list
            // and request, instead of growing the vector this loop walks.
            auto node = waiting_.extract(inVersionID);
            if (node.empty()) return;
            for (auto& callback : node.mapped())
                if (callback) callback(table);
        });
}

void BusinessActivityManager::QueryActivityImageData(ImageCallback inCallback) {
    if (BusinessActivityImageDatas) {
        if (inCallback) inCallback(BusinessActivityImageDatas);
        return;
    }
    // Calls made while this request is out are not gathered as in QueryRewardTable; they send
    // their own requests, and the latest good reply is the one kept.
    Account.SendRequest<Game::BusinessActivityImageDatas>(
        QueryActivityImageDataRoute, EmptyRequest{}, {},
        [this, inCallback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                   std::shared_ptr<Game::BusinessActivityImageDatas> images) {
            if (!error && images) BusinessActivityImageDatas = images;
            if (inCallback) inCallback(error ? nullptr : images);
        });
}

void BusinessActivityManager::QueryFirstFailGameRewardTable(RewardTableCallback inCallback) {
    // The table is stored under this id in the shared map, so QueryRewardTable called with the
    // same id finds it too.
    const std::string key(VersionControlManager::FirstFailGame);
    if (auto held = ActivityRweardTables.find(key); held != ActivityRweardTables.end() && held->second) {
        if (inCallback) inCallback(held->second);
        return;
    }
    Account.SendRequest<RewardItems>(QueryFirstFailGameRewardTableRoute, EmptyRequest{}, {},
                                     [this, key, inCallback = std::move(inCallback)](
                                         std::shared_ptr<WWWError> error, std::shared_ptr<RewardItems> table) {
                                         if (!error && table) ActivityRweardTables[key] = table;
                                         if (inCallback) inCallback(error ? nullptr : table);
                                     });
}

void BusinessActivityManager::QueryFirstFailGameRecord() {
    Account.SendRequest<Game::FirstFailGameRecord>(
        QueryFirstFailGameRecordRoute, EmptyRequest{},
        [](Game::FirstFailGameRecord& record) { FirstFailGameRecord = record.Rewarded; });
}

void BusinessActivityManager::FirstFailGameReward(ItemsCallback inCallback) {
    Account.SendRequest<CreateItemResult>(
        FirstFailGameRewardRoute, EmptyRequest{},
        [this](CreateItemResult& reply) {
            // The reward is marked as taken even when there is no item manager to apply the items.
            FirstFailGameRecord = true;
            if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(reply);
        },
        [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<CreateItemResult> reply) {
            if (callback) callback(error ? nullptr : reply);
        });
}

void BusinessActivityManager::RestartFirstFailGameRecord() {
    Account.SendRequest<Game::FirstFailGameRecord>(
        RestartFirstFailGameRecordRoute, EmptyRequest{},
        [](Game::FirstFailGameRecord& record) { FirstFailGameRecord = record.Rewarded; });
}

} // namespace Game
