/*
 * Answers the table, record and receive requests of both reward kinds through one set of handler
 * factories, each closing over its Kind. FamilyOf turns that kind into the event-store family that
 * keys both the seed table and the account's record, so the two kinds keep separate progress. The
 * id from the table reply has to come back as TableID in the other two requests. Receive checks,
 * pays, advances the record and stores it, in that order.
 */
#include "devserver/OnlineRewardHandler.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevEventStore.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "events/OnlineRewardManager.h"
#include "events/data/OnlineRewardRecords.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

namespace {

using Game::OnlineRewardManager;
using Kind = OnlineRewardManager::eLoginRewardType;
using nlohmann::ordered_json;

const char* FamilyOf(Kind kind) {
    return kind == Kind::OnlineReward ? OnlineRewardHandler::Family : OnlineRewardHandler::NewAccountFamily;
}

DevReply Refuse(const char* errorId) {
    return DevReply{true, errorId};
}

// Not wrapped in WithAccount, because the served table depends on the family alone. The kind is
// captured by value, as the handler outlives this call.
DevRouteHandler Tables(Kind kind) {
    return [kind](const DevReader&, DevStore&) {
        return DevReply::Object({{"TableList", ordered_json::array({DevEventStore::ServedSeedTable(FamilyOf(kind))})}});
    };
}

bool OwnTable(const DevReader& request, Kind kind) {
    return request.Text("TableID") == DevEventStore::ServedSeedTable(FamilyOf(kind)).value("_id", "");
}

DevRouteHandler Record(Kind kind) {
    return WithAccount([kind](const DevReader& request, DevAccount& account, DevStore&) {
        if (!OwnTable(request, kind)) return Refuse(OnlineRewardManager::Error_NoData);
        return DevReply::Object(DevEventStore::AccountRecord(account, FamilyOf(kind)));
    });
}

DevRouteHandler Receive(Kind kind) {
    return WithAccount([kind](const DevReader& request, DevAccount& account, DevStore& store) {
        const char* family = FamilyOf(kind);
        if (!DevEventStore::SeedOpen(family)) return Refuse(OnlineRewardManager::Error_Time);
        if (!OwnTable(request, kind)) return Refuse(OnlineRewardManager::Error_NoData);
        const auto table =
            Game::JsonSerializer::Deserialize<Game::OnlineRewardTable>(DevEventStore::ServedSeedTable(family));
        auto record =
            Game::JsonSerializer::Deserialize<Game::OnlineRewardRecord>(DevEventStore::AccountRecord(account, family));
        if (!table || !record) return Refuse(OnlineRewardManager::Error_NoData);
        const auto steps = static_cast<int>(table->LoginRewards.size());
        // RewardTimes counts the steps taken and so is also the index of the step to pay: with
        // three steps, 0 to 2 are payable and 3 is finished. The test also keeps the indexing
        // below within LoginRewards.
        if (record->RewardTimes < 0 || record->RewardTimes >= steps) return Refuse(OnlineRewardManager::Error_Finish);
        const eng::DateTime now = Game::TimeHelper::NowTime();
        if (now < record->StepEndTime) return Refuse(OnlineRewardManager::Error_NoComplated);
        const Game::RewardItem& reward = table->LoginRewards[record->RewardTimes].RewardItem;
        ordered_json line = DevEventStore::Give(account, store, reward.ID, reward.Count);
        ++record->RewardTimes;
        // The wait runs from this claim, not from the old end: a step that ended at 12:00 and is
        // claimed at 12:10, with a next WaitTime of 30, gives 12:40. After the last step there is
        // no next row to read, so the end time stays.
        if (record->RewardTimes < steps)
            record->StepEndTime = now.AddMinutes(table->LoginRewards[record->RewardTimes].WaitTime);
        const ordered_json stored = Game::JsonSerializer::SerializeToJson(*record);
        DevEventStore::StoreAccountRecord(account, family, stored);
        return DevReply::Object(
            {{"OnlineRewardRecord", stored}, {"Rewards", {{"Items", ordered_json::array({line})}}}});
    });
}

} // namespace

void OnlineRewardHandler::Register(DevRouteTable& table) {
    for (const Kind kind : {Kind::OnlineReward, Kind::OnlineReward_NewAccount}) {
        table.Add(OnlineRewardManager::QueryTableRoute(kind), Tables(kind), DevLock::Account);
        table.Add(OnlineRewardManager::QueryRecordRoute(kind), Record(kind), DevLock::Account);
        table.Add(OnlineRewardManager::ReceiveRewardRoute(kind), Receive(kind), DevLock::Account);
    }
}

} // namespace devserver
