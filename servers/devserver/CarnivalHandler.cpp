/*
 * Serves two kinds of carnival, each with its own table and account record, and lets GM accounts
 * change the records by hand. A flag in the request picks the kind, and with it the event store
 * family that is read and written. The table is built anew whenever it is needed, while progress
 * and the claim flag live in the account's record. A claim passes the window, the flag and the
 * reward step, in that order, before it pays and stores the record.
 */
#include "devserver/CarnivalHandler.h"

#include <string>

#include <nlohmann/json.hpp>

#include "activities/CarnivalManager.h"
#include "activities/data/CarnivalRecords.h"
#include "activities/data/CarnivalRewardStaticData.h"
#include "core/TimeHelper.h"
#include "devserver/DevEventStore.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devtools/GmManager.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

namespace {

using nlohmann::ordered_json;

bool NewAccountKind(const DevReader& request) {
    return request.Bool(Game::CarnivalManager::IsQueryNewAccountKey);
}

// DemoEventSeeds spells out the same two family names as its keys, so a rename must be made in
// both places.
const char* FamilyOf(const DevReader& request) {
    return NewAccountKind(request) ? CarnivalHandler::NewAccountFamily : CarnivalHandler::Family;
}

// The kind's table: the seed's members with a window from the game-clock day.
Game::CarnivalTable TableOf(bool newAccount) {
    const char* family = newAccount ? CarnivalHandler::NewAccountFamily : CarnivalHandler::Family;
    auto read = Game::JsonSerializer::Deserialize<Game::CarnivalTable>(DevEventStore::SeedTable(family));
    // An unreadable seed gives a default table, which still gets an id and a window below.
    Game::CarnivalTable table = read ? *read : Game::CarnivalTable{};
    if (table._id.empty()) table._id = newAccount ? CarnivalHandler::NewAccountTableID : CarnivalHandler::TableID;
    // The window replaces whatever times the seed holds. On day 10 the new-account kind runs from
    // day 10 to day 15, the normal kind from day 9 to day 14.
    const eng::DateTime today = Game::TimeHelper::NowTime0000();
    table.StartTime = newAccount ? today : today.AddDays(-1);
    table.EndTime = table.StartTime.AddDays(5);
    return table;
}

DevReply QueryTable(const DevReader& request, DevStore&) {
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(TableOf(NewAccountKind(request))));
}

DevReply QueryRecord(const DevReader& request, DevAccount& account, DevStore&) {
    return DevReply::Object(DevEventStore::AccountRecord(account, FamilyOf(request)));
}

DevReply Receive(const DevReader& request, DevAccount& account, DevStore& store) {
    const bool newAccount = NewAccountKind(request);
    const Game::CarnivalTable table = TableOf(newAccount);
    if (!table.CheckTime()) return DevReply{true, Game::CarnivalManager::Error_ErrorData};
    auto record = Game::JsonSerializer::Deserialize<Game::CarnivalRecord>(
        DevEventStore::AccountRecord(account, FamilyOf(request)));
    if (!record) return DevReply{true, Game::CarnivalManager::Error_ErrorData};
    // One flag covers the whole record, so a claim gives up the higher steps: after a claim at 3
    // quests, a count of 4 is still refused.
    if (record->IsRewarded) return DevReply{true, Game::CarnivalManager::Error_ErrorRewarded};
    const std::string drop =
        Game::CarnivalRewardStaticData::GetReward(table.QuestVersionID, record->ComplateQuestCount);
    // Leaving before the flag is set keeps the claim open, so the account can try again once its
    // count has grown.
    if (drop.empty()) return DevReply{true, Game::CarnivalManager::Error_ErrorNoReward};
    ordered_json lines = ordered_json::array();
    DevPet::GiveDrop(account, store, drop, lines);
    // The flag is set on a deserialized copy and lasts only through the store call below; without
    // it the next request would pay again.
    record->IsRewarded = true;
    DevEventStore::StoreAccountRecord(account, FamilyOf(request), Game::JsonSerializer::SerializeToJson(*record));
    return DevReply::Object({{"Items", std::move(lines)}});
}

// "GMHandler.GMResetCarnival" (GM accounts): both carnival records start over.
DevReply GMResetCarnival(const DevReader&, DevAccount& account, DevStore&) {
    // Writes a default-constructed record, not the seed's starting one.
    for (const char* family : {CarnivalHandler::Family, CarnivalHandler::NewAccountFamily})
        DevEventStore::StoreAccountRecord(account, family,
                                          Game::JsonSerializer::SerializeToJson(Game::CarnivalRecord{}));
    return DevReply::Empty();
}

// "GMHandler.GMCarnivalAddDay" (GM accounts): both records count one more day's quests done.
DevReply GMCarnivalAddDay(const DevReader&, DevAccount& account, DevStore&) {
    for (const char* family : {CarnivalHandler::Family, CarnivalHandler::NewAccountFamily}) {
        auto record =
            Game::JsonSerializer::Deserialize<Game::CarnivalRecord>(DevEventStore::AccountRecord(account, family));
        // An unreadable record is replaced by a default one here, where Receive refuses it.
        // IsRewarded is left alone, so added days do not reopen a claim.
        if (!record) record = std::make_shared<Game::CarnivalRecord>();
        ++record->ComplateQuestCount;
        DevEventStore::StoreAccountRecord(account, family, Game::JsonSerializer::SerializeToJson(*record));
    }
    return DevReply::Empty();
}

} // namespace

void CarnivalHandler::Register(DevRouteTable& table) {
    table.Add(Game::CarnivalManager::QueryTableRoute, &QueryTable, DevLock::Account);
    table.Add(Game::CarnivalManager::QueryRecordRoute, WithAccount(&QueryRecord), DevLock::Account);
    table.Add(Game::CarnivalManager::ReceiveRoute, WithAccount(&Receive), DevLock::Account);
    table.Add(Game::GmManager::ResetCarnivalRoute, WithAccount(GmOnly(&GMResetCarnival)), DevLock::Account);
    table.Add(Game::GmManager::CarnivalAddDayRoute, WithAccount(GmOnly(&GMCarnivalAddDay)), DevLock::Account);
}

} // namespace devserver
