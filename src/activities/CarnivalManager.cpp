/*
 * Runs the carnival event for two kinds of account, each with its own table, record and quest
 * list. The queries go through SendKindQuery, which adds the kind flag and turns the reply into a
 * typed record or none. A table that arrives is stored first and then used to pick the event's
 * quests from the account's quest list. Records are fetched anew on each call, and Receive marks
 * the held one. The table should be queried before the record, since a substitute record takes its
 * id from the held table.
 */
#include "activities/CarnivalManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/data/CarnivalRecords.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"

namespace Game {

namespace {

// Sends a carnival query for one kind (the flag as a JSON boolean) and hands `done` the reply read as a Record:
// none on an error, for an empty reply, and (logged) for a reply that does not read as one.
template <class Record>
void SendKindQuery(AccountManager& account, const char* route, bool newAccount,
                   std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Record>)> done) {
    nlohmann::ordered_json body = {{CarnivalManager::IsQueryNewAccountKey, newAccount}};
    account.Request(route, std::move(body),
                    [route, done = std::move(done)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
                        std::shared_ptr<Record> record;
                        if (!error && reply && !reply->IsNull()) {
                            record = reply->Deserialize<Record>();
                            if (!record) eng::log::Error("{}: the reply does not read as a carnival record", route);
                        }
                        // Called without a check, so done must not be empty. A reply that cannot
                        // be read arrives as no error and no record, which is why the handlers
                        // test both.
                        done(std::move(error), std::move(record));
                    });
}

} // namespace

CarnivalManager::CarnivalManager(AccountManager& inAccountManager) : Account(inAccountManager) {}

CarnivalManager::~CarnivalManager() = default;

void CarnivalManager::QueryTable_NewAccount(TableCallback inCallback) {
    if (CarnivalTable_NewAccount) {
        // The table is kept but the quests move on, so the list is rebuilt on each call before the
        // caller sees it.
        RefreshQuestDataList_NewAccount();
        if (inCallback) inCallback(CarnivalTable_NewAccount);
        return;
    }
    // Reached only without a held table. The flag is set by an answer and not by sending, so calls
    // made before the first answer still send their own requests.
    if (IsTableInit) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    SendKindQuery<Game::CarnivalTable>(
        Account, QueryTableRoute, true,
        [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                 std::shared_ptr<Game::CarnivalTable> table) {
            // Set before the callback and on errors too: a callback that asks again after a
            // failure is answered with null at once and does not start another request.
            IsTableInit = true;
            if (!error && table) {
                // Stored before the refresh, which reads the member and does nothing while it is
                // null.
                CarnivalTable_NewAccount = table;
                RefreshQuestDataList_NewAccount();
            }
            if (callback) callback(error ? nullptr : table);
        });
}

void CarnivalManager::QueryTable(TableCallback inCallback) {
    if (CarnivalTable) {
        RefreshQuestDataList();
        if (inCallback) inCallback(CarnivalTable);
        return;
    }
    // Without a once-only flag, a failed query can be repeated, and so can one after ClearCache.
    SendKindQuery<Game::CarnivalTable>(
        Account, QueryTableRoute, false,
        [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                 std::shared_ptr<Game::CarnivalTable> table) {
            if (!error && table) {
                CarnivalTable = table;
                RefreshQuestDataList();
            }
            if (callback) callback(error ? nullptr : table);
        });
}

void CarnivalManager::QueryRecord(bool IsNewAccount, RecordCallback inCallback) {
    SendKindQuery<Game::CarnivalRecord>(
        Account, QueryRecordRoute, IsNewAccount,
        [this, IsNewAccount, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                               std::shared_ptr<Game::CarnivalRecord> record) {
            if (error || !record) {
                record = std::make_shared<Game::CarnivalRecord>();
                const auto& table = IsNewAccount ? CarnivalTable_NewAccount : CarnivalTable;
                if (table) record->TableID = table->_id;
            }
            (IsNewAccount ? CarnivalRecord_NewAccount : CarnivalRecord) = record;
            if (callback) callback(record);
        });
}

void CarnivalManager::Receive(bool IsNewAccount, ItemsCallback inCallback) {
    SendKindQuery<CreateItemResult>(
        Account, ReceiveRoute, IsNewAccount,
        [this, IsNewAccount, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                               std::shared_ptr<CreateItemResult> result) {
            if (error || !result || result->Items.empty()) {
                if (callback) callback(nullptr);
                return;
            }
            // A claim can succeed before any record was fetched; then there is nothing to mark,
            // and the items are still applied.
            if (const auto& record = RecordOf(IsNewAccount)) record->IsRewarded = true;
            if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(*result);
            // The callback gets its own copy of the list, but the entries point to the same items.
            if (callback) callback(std::make_shared<std::vector<std::shared_ptr<ItemData>>>(result->Items));
        });
}

void CarnivalManager::ClearCache() {
    CarnivalTable_NewAccount.reset();
    CarnivalTable.reset();
    CarnivalRecord_NewAccount.reset();
    CarnivalRecord.reset();
}

void CarnivalManager::RefreshQuestDataList_NewAccount() {
    // Replaces the whole list. Without a held table the old list stays, as it does after
    // ClearCache.
    if (CarnivalTable_NewAccount) QuestDataList_NewAccount = EventQuests(*CarnivalTable_NewAccount);
}

void CarnivalManager::RefreshQuestDataList() {
    if (CarnivalTable) QuestDataList = EventQuests(*CarnivalTable);
}

std::vector<std::shared_ptr<QuestData>> CarnivalManager::EventQuests(const Game::CarnivalTable& table) const {
    std::vector<std::shared_ptr<QuestData>> quests;
    // Without a quest manager the result is empty, and the refresh then empties the stored list as
    // well.
    if (!Account.QuestManager) return quests;
    for (const auto& quest : Account.QuestManager->Quests) {
        if (!quest) continue;
        const auto row = quest->QuestStaticData();
        // The match is on the full text, not on single switches: a row holding "A-B" is not picked
        // for a table whose QuestVersionID is "A".
        if (!row || row->VersionControl != table.QuestVersionID) continue;
        // Works on the shared quest object, so the refreshed progress also shows in the quest
        // manager's list. Without account data the quest is still listed, with its progress as it
        // was.
        if (Account.AccountData) QuestManager::ProcessNonSaveQuestData(*quest, *Account.AccountData);
        quests.push_back(quest);
    }
    return quests;
}

} // namespace Game
