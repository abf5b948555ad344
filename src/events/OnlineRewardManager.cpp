/*
 * Fetches the online-time reward tables and records, and claims their steps, for two kinds of
 * reward that differ in route and in cached table. A caller first gets the kind's table, then the
 * record for that table's id, then claims with the same id. Queries answer from the cache when
 * they can, while a claim goes to the server each time and refreshes the held record from its
 * reply. Kind values outside the enum give an empty route, which ends the call with a null result
 * before any request is sent.
 */
#include "events/OnlineRewardManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "core/VersionControlManager.h"
#include "events/OnlineRewardReceiveResult.h"
#include "events/data/OnlineRewardRecords.h"
#include "items/ItemManager.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"

namespace Game {

namespace {

// The route of a kind: the handler's name with "_NewAccount" for kind 1, empty for another value.
std::string RouteOf(OnlineRewardManager::eLoginRewardType type, const char* name) {
    switch (type) {
    case OnlineRewardManager::eLoginRewardType::OnlineReward:
        return std::string("OnlineRewardHandler.") + name;
    case OnlineRewardManager::eLoginRewardType::OnlineReward_NewAccount:
        // The suffix follows the handler's name, so "QueryTables" becomes
        // "OnlineRewardHandler.QueryTables_NewAccount".
        return std::string("OnlineRewardHandler.") + name + "_NewAccount";
    }
    return {};
}

std::string AccountId(const AccountManager& account) {
    return account.AccountData ? account.AccountData->ID() : std::string();
}

// Sends the body and hands `done` the reply read as T: none on an error, for an empty reply or one that does not
// read (logged by the reader).
template <class T>
void Send(AccountManager& account, const std::string& route, nlohmann::ordered_json body,
          std::function<void(std::shared_ptr<T>)> done) {
    // The handler `done` is called without a test for empty, so it must be set; the callers below
    // pass a lambda and test their own callback inside it.
    account.Request(route, std::move(body),
                    [done = std::move(done)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
                        std::shared_ptr<T> read;
                        if (!error && reply && !reply->IsNull()) read = reply->Deserialize<T>();
                        done(std::move(read));
                    });
}

} // namespace

OnlineRewardManager::OnlineRewardManager(AccountManager& inAccountManager) : Account(inAccountManager) {}

OnlineRewardManager::~OnlineRewardManager() = default;

std::string OnlineRewardManager::QueryTableRoute(eLoginRewardType inType) {
    return RouteOf(inType, "QueryTables");
}

std::string OnlineRewardManager::QueryRecordRoute(eLoginRewardType inType) {
    return RouteOf(inType, "QueryRecord");
}

std::string OnlineRewardManager::ReceiveRewardRoute(eLoginRewardType inType) {
    return RouteOf(inType, "ReceiveReward");
}

std::string_view OnlineRewardManager::VersionID(eLoginRewardType inType) {
    switch (inType) {
    case eLoginRewardType::OnlineReward:
        return VersionControlManager::OnlineReward;
    case eLoginRewardType::OnlineReward_NewAccount:
        return VersionControlManager::OnlineReward_NewAccount;
    }
    return {};
}

std::shared_ptr<OnlineRewardTable> OnlineRewardManager::PickTable(const OnlineRewardTableList& inList) {
    std::shared_ptr<Game::OnlineRewardTable> picked;
    // A later match overwrites an earlier one: if the first and third of three tables are in their
    // window, the third is returned. The table is copied, so it outlives the reply's list.
    for (const auto& table : inList.TableList)
        if (table.CheckTime()) picked = std::make_shared<Game::OnlineRewardTable>(table);
    return picked;
}

std::shared_ptr<OnlineRewardTable> OnlineRewardManager::TableOf(eLoginRewardType inType) const {
    switch (inType) {
    case eLoginRewardType::OnlineReward:
        return OnlineRewardTable;
    case eLoginRewardType::OnlineReward_NewAccount:
        return OnlineRewardTable_NewAccount;
    }
    return nullptr;
}

std::shared_ptr<OnlineRewardRecord> OnlineRewardManager::RecordOf(const std::string& inTableID) const {
    const auto found = OnlineRewardRecordMap.find(inTableID);
    return found == OnlineRewardRecordMap.end() ? nullptr : found->second;
}

const AccountData* OnlineRewardManager::AccountData() const {
    return Account.AccountData.get();
}

void OnlineRewardManager::QueryTable(eLoginRewardType inType, TableCallback inCallback) {
    // An answer from the cache runs the callback before this method returns; otherwise it runs
    // when the reply is handled.
    if (auto held = TableOf(inType)) {
        if (inCallback) inCallback(held);
        return;
    }
    const std::string route = QueryTableRoute(inType);
    if (route.empty()) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    Send<OnlineRewardTableList>(
        Account, route, {{"AID", AccountId(Account)}}, [this, inType, callback = std::move(inCallback)](auto list) {
            std::shared_ptr<Game::OnlineRewardTable> table;
            if (list) {
                // A list that reads is stored even when no table's window holds. The cache is then
                // null, so the next call asks the server again. A failed request leaves the cache
                // untouched.
                table = PickTable(*list);
                (inType == eLoginRewardType::OnlineReward ? OnlineRewardTable : OnlineRewardTable_NewAccount) = table;
            }
            if (callback) callback(table);
        });
}

void OnlineRewardManager::QueryRecord(eLoginRewardType inType, const std::string& inTableID,
                                      RecordCallback inCallback) {
    if (auto held = RecordOf(inTableID)) {
        if (inCallback) inCallback(held);
        return;
    }
    const std::string route = QueryRecordRoute(inType);
    if (route.empty()) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    Send<OnlineRewardRecord>(Account, route, {{"AID", AccountId(Account)}, {"TableID", inTableID}},
                             [this, callback = std::move(inCallback)](std::shared_ptr<OnlineRewardRecord> record) {
                                 // The record is filed under the id the reply carries, not the one
                                 // asked for. An entry already there is kept, so a late reply to
                                 // an overlapping query cannot undo what a claim has stored since.
                                 if (record) OnlineRewardRecordMap.try_emplace(record->TableID, record);
                                 if (callback) callback(record);
                             });
}

void OnlineRewardManager::ReceiveReward(eLoginRewardType inType, const std::string& inTableID,
                                        ItemsCallback inCallback) {
    const std::string route = ReceiveRewardRoute(inType);
    if (route.empty()) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    Send<OnlineRewardReceiveResult>(
        Account, route, {{"AID", AccountId(Account)}, {"TableID", inTableID}},
        [this, callback = std::move(inCallback)](std::shared_ptr<OnlineRewardReceiveResult> result) {
            if (!result) {
                if (callback) callback(nullptr);
                return;
            }
            // The reward is applied before the callback runs, so the callback must not apply the
            // items a second time.
            if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(result->Rewards);
            const std::string& id = result->OnlineRewardRecord.TableID;
            // A record that was never queried is not added here; the next QueryRecord for it asks
            // the server. The held pointer is swapped for a new object, so pointers handed out
            // earlier go on showing the state before the claim.
            if (auto held = OnlineRewardRecordMap.find(id); held != OnlineRewardRecordMap.end())
                held->second = std::make_shared<Game::OnlineRewardRecord>(result->OnlineRewardRecord);
            // The callback gets a list of its own, but its items are shared with the result.
            if (callback) callback(std::make_shared<std::vector<std::shared_ptr<ItemData>>>(result->Rewards.Items));
        });
}

void OnlineRewardManager::ClearCache() {
    // Both kinds are dropped together, so the next QueryTable of either goes to the server.
    OnlineRewardTable.reset();
    OnlineRewardTable_NewAccount.reset();
}

} // namespace Game
