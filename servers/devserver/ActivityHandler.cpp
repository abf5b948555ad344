/*
 * Serves the activity routes and keeps the play records in DevAccount::activities. The play and
 * buy-back paths meet in RecordOf, which finds or makes the record by activity id: CountPlay
 * raises its count, AddAcivityCount takes a payment to set that count back to zero, and
 * GMResetAllActivity drops the records altogether. The schedule and the opponents are built anew
 * for every request from the static table, the clock and the caller's account, and nothing of them
 * is stored.
 */
#include "devserver/ActivityHandler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "activities/ActivityGroupSetting.h"
#include "activities/ActivityGroupSettingContainer.h"
#include "activities/data/ActivityStaticData.h"
#include "core/TimeHelper.h"
#include "devserver/AccountHandler.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdBytes = 32;
constexpr const char* kActivityError = "ActivityError";

// Finds the record by id or appends one for it, so adding through here makes no duplicates. The
// reference points into account.activities: use it before anything else adds to or clears that
// list.
DevActivity& RecordOf(DevAccount& account, const std::string& id) {
    auto held = std::find_if(account.activities.begin(), account.activities.end(),
                             [&](const DevActivity& activity) { return activity.id == id; });
    if (held != account.activities.end()) return *held;
    account.activities.push_back({id});
    return account.activities.back();
}

// "ActivityHandler.AddAcivityCount": "Activity". Refuses an activity the table lacks ("Error Data"), a day whose
// buy-backs are all used ("Times not enough") and too little premium currency; otherwise takes the price of this
// buy-back (free currency first), clears today's plays and counts the buy-back. Answers the record and "Gold".
DevReply AddAcivityCount(const DevReader& request, DevAccount& account, DevStore&) {
    const auto id = request.CheckedText("Activity", {1, kMaxIdBytes});
    if (!id) return id.Refusal();
    const auto row = Game::ActivityStaticData::GetStaticData(*id);
    if (!row) return DevReply::Error(kActivityError, "Error Data");
    DevActivity& record = RecordOf(account, *id);
    const std::vector<int> prices = row->ResetGoldCosts();
    // The number of buy-backs used is the index of the next price, and this test keeps it in
    // range. With two prices, retryCount 0 and 1 pay prices[0] and prices[1], and 2 is refused; an
    // empty list refuses at once.
    if (record.retryCount >= static_cast<int>(prices.size()))
        return DevReply::Error(kActivityError, "Times not enough");
    // Payment comes before the record's counts change, so a refused one leaves the plays and
    // buy-backs as they were.
    if (!DevPet::PayGold(account, prices[static_cast<std::size_t>(record.retryCount)]))
        return DevReply::Error(kActivityError, "Gold not enough");
    record.count = 0;
    ++record.retryCount;
    return DevReply::Object({{"Activity", record.id},
                             {"Count", record.count},
                             {"RetryCount", record.retryCount},
                             {"Gold", static_cast<long long>(account.freeGold) + account.realGold}});
}

// "ActivityHandler.QueryLimitedTimeActivityPointReward": "Activity". Refuses an activity the table lacks or that is
// not a limited-time one ("Error Data"); the demo keeps no point rewards, so it answers an empty object.
DevReply QueryLimitedTimeActivityPointReward(const DevReader& request, DevAccount&, DevStore&) {
    const auto id = request.CheckedText("Activity", {1, kMaxIdBytes});
    if (!id) return id.Refusal();
    const auto row = Game::ActivityStaticData::GetStaticData(*id);
    if (!row || row->Group != Game::ActivityStaticData::LimitedTimeGroup)
        return DevReply::Error(kActivityError, "Error Data");
    return DevReply::Empty();
}

// "ActivityHandler.QueryAcivitySettings": the schedule of now.
DevReply QueryAcivitySettings(const DevReader&, DevAccount&, DevStore&) {
    return DevReply::Object(ActivityHandler::ScheduleOf(Game::TimeHelper::NowTime()));
}

// "ActivityHandler.QueryAIAccounts": computer-made opponents of the caller's level, as whole accounts. The server
// chooses how many (the client sends no count).
DevReply QueryAIAccounts(const DevReader&, DevAccount& account, DevStore&) {
    constexpr int kOpponents = 3;
    ordered_json list = ordered_json::array();
    for (int i = 1; i <= kOpponents; ++i) {
        // Exists for this reply only and is never added to the store; fields not set here keep
        // DevAccount's defaults.
        DevAccount opponent;
        opponent.id = "AI_" + std::to_string(i);
        opponent.dbid = account.dbid;
        opponent.name = "Dev Opponent " + std::to_string(i);
        opponent.level = account.level;
        list.push_back(AccountHandler::AccountDataOf(opponent));
    }
    return DevReply::Object({{"Datas", list}});
}

} // namespace

ordered_json ActivityHandler::ServerActivityOf(const DevStore& store) {
    ordered_json rows = ordered_json::array();
    for (const DevActivityOverride& row : store.activityOverrides) {
        ordered_json entry{{"ID", row.id}, {"Count", row.count}, {"Weeks", row.weeks}};
        if (!row.endTime.empty()) entry["EndTime"] = row.endTime;
        rows.push_back(std::move(entry));
    }
    return {{"Datas", rows}};
}

ordered_json ActivityHandler::ScheduleOf(eng::DateTime now) {
    constexpr int kWeek = 7;
    constexpr int kLimitedWeeks = 4;
    constexpr int kYear = 365;
    Game::ActivityGroupSettingContainer schedule;
    auto limited = std::make_shared<Game::ActivityGroupSetting>();
    limited->_id = "dev-limited";
    limited->GroupID = Game::ActivityStaticData::LimitedTimeGroup;
    limited->Name = "Limited-time rotation";
    // DayOfWeek counts from Sunday as 0, so this shift makes Monday 0: Wednesday gives (3 + 6) % 7
    // = 2 days back, Sunday (0 + 6) % 7 = 6.
    const int sinceMonday = (now.DayOfWeek() + kWeek - 1) % kWeek;
    limited->StartTime = now.Date().AddDays(-sinceMonday);
    limited->EndTime = limited->StartTime.AddDays(kWeek * kLimitedWeeks);
    limited->Day = kWeek;
    for (const auto& row : Game::ActivityStaticData::StaticDataList()) {
        if (row->Group == Game::ActivityStaticData::OtherGroup) continue;
        // Limited-time rows share the one group, in table order, instead of getting a group each.
        if (row->IsLimitedTimeActivity()) {
            limited->Activitys.push_back(row->ID);
            continue;
        }
        auto own = std::make_shared<Game::ActivityGroupSetting>();
        own->_id = "dev-" + row->ID;
        own->GroupID = row->Group;
        own->Name = row->ID;
        // Both ends are counted from midnight, so every request of one day gets the same times.
        own->StartTime = now.Date().AddDays(-kWeek);
        own->EndTime = now.Date().AddDays(kYear);
        own->Activitys = {row->ID};
        schedule.Settings.push_back(std::move(own));
    }
    // Goes in front of the single-activity groups; without a limited-time row the group is left
    // out rather than sent empty.
    if (!limited->Activitys.empty()) schedule.Settings.insert(schedule.Settings.begin(), std::move(limited));
    return Game::JsonSerializer::SerializeToJson(schedule);
}

namespace {
// "ActivityHandler.GMResetAllActivity" (GM only): forgets every play record of the account.
DevReply GMResetAllActivity(const DevReader&, DevAccount& account, DevStore&) {
    // Drops the used buy-backs along with the plays.
    account.activities.clear();
    return DevReply::Empty();
}
} // namespace

void ActivityHandler::CountPlay(DevAccount& account, const Game::SceneStaticData& scene, bool rewarded) {
    const auto row = scene.ActivityStaticData();
    if (!row) return;
    // Runs before the reward test because the record is wanted even when nothing is counted.
    DevActivity& record = RecordOf(account, row->ID);
    if (rewarded && row->Type != Game::ActivityStaticData::ExpeditionType) ++record.count;
}

void ActivityHandler::Register(DevRouteTable& table) {
    // The account lock is enough here: the handlers leave their store argument unused and change
    // only the caller's account.
    table.Add("ActivityHandler.AddAcivityCount", WithAccount(&AddAcivityCount), DevLock::Account);
    // GmOnly goes inside WithAccount, which supplies the account that the wrapped handler takes.
    table.Add("ActivityHandler.GMResetAllActivity", WithAccount(GmOnly(&GMResetAllActivity)), DevLock::Account);
    table.Add("ActivityHandler.QueryLimitedTimeActivityPointReward", WithAccount(&QueryLimitedTimeActivityPointReward),
              DevLock::Account);
    table.Add("ActivityHandler.QueryAcivitySettings", WithAccount(&QueryAcivitySettings), DevLock::Account);
    table.Add("ActivityHandler.QueryAIAccounts", WithAccount(&QueryAIAccounts), DevLock::Account);
}

} // namespace devserver
