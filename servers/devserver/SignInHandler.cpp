#include "devserver/SignInHandler.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "events/SignInManager.h"
#include "events/SignIn_MonthManager.h"
#include "events/data/SignInWeekRecords.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

using Game::SignInManager;
using nlohmann::ordered_json;

namespace {

constexpr const char* kWeekId = "W1";

// What the day of a table gives: money on odd days, premium currency on even ones.
struct DayReward {
    std::string itemId;
    int count = 0;
};

DayReward RewardOf(int day) {
    if (day % 2 == 1) return {Game::ItemStaticData::MoneyItemID, 1000 * day};
    return {Game::ItemStaticData::GoldItemID, 10 * day};
}

Game::SignRewardInfo DayInfo(int day) {
    Game::SignRewardInfo info;
    info.Day = day;
    const DayReward reward = RewardOf(day);
    info.ItemID = reward.itemId;
    info.Count = reward.count;
    info.Color = day == 7 || day == 8 ? 5 : day % 5;
    info.DropIDs = "SIGNIN_" + std::to_string(day > 8 ? (day - 1) % 8 + 1 : day);
    info.IconName = reward.itemId == Game::ItemStaticData::MoneyItemID ? "Money" : "Gold";
    info.ItemName_Lang.SetData("ENG_Day " + std::to_string(day));
    info.TitleName_Lang.SetData("ENG_Gift of day " + std::to_string(day));
    info.SubTitleName_Lang.SetData("ENG_Seven days of gifts");
    info.ImageName = "Icon/Item/SignInGift";
    return info;
}

int SevenDayCount(const std::string& kind) {
    return kind == "Activity" ? 8 : 7;
}

std::vector<Game::SignRewardInfo> Days(int count) {
    std::vector<Game::SignRewardInfo> days;
    for (int day = 1; day <= count; ++day)
        days.push_back(DayInfo(day));
    return days;
}

eng::DateTime Now() {
    return Game::TimeHelper::NowTime();
}

int DaysBetween(eng::DateTime from, eng::DateTime to) {
    return static_cast<int>(Game::TimeHelper::GetDays(to) - Game::TimeHelper::GetDays(from));
}

bool Today(eng::DateTime time) {
    return SignInManager::IsTheSameDay(time, Now());
}

// ---- stored state ----

ordered_json SignInStateOf(const DevAccount& account) {
    auto state = ordered_json::parse(account.signInState, nullptr, false);
    return state.is_object() ? state : ordered_json::object();
}

template <class T> T Read(const ordered_json& state, const std::string& key) {
    T value;
    if (state.contains(key)) Game::JsonSerializer::Deserialize(state[key], value);
    return value;
}

template <class T> void Write(DevAccount& account, const std::string& key, const T& value) {
    ordered_json state = SignInStateOf(account);
    state[key] = Game::JsonSerializer::SerializeToJson(value);
    account.signInState = state.dump();
}

std::string KindOf(const DevReader& request) {
    const std::string kind = request.Text("TableType");
    return kind == "Activity" || kind == "Return" ? kind : "NewAccount";
}

// The kind's record, its continuity and return mark brought up to today.
Game::SignInRecord SevenDayRecord(const DevAccount& account, const std::string& kind) {
    auto record = Read<Game::SignInRecord>(SignInStateOf(account), "Seven" + kind);
    if (record.LastRewardTime != eng::DateTime::MinValue && DaysBetween(record.LastRewardTime, Now()) > 1) {
        record.IsContinuSignIn = false;
        record.ContinuousTimes = 0;
    }
    if (kind == "Return")
        record.IsReturn =
            record.IsReturn || SignInManager::IsTheReturn(record.LastLogin, Now(), SignInHandler::ReturnDays);
    return record;
}

void SaveSevenDay(DevAccount& account, const std::string& kind, const Game::SignInRecord& record) {
    Write(account, "Seven" + kind, record);
}

// The reward lines of one reward.
ordered_json Give(DevAccount& account, DevStore& store, const DayReward& reward) {
    const bool currency =
        reward.itemId == Game::ItemStaticData::MoneyItemID || reward.itemId == Game::ItemStaticData::GoldItemID;
    ordered_json lines = ordered_json::array();
    lines.push_back(currency ? DevPet::Currency(account, store, reward.itemId, reward.count)
                             : DevInventory(account).Give(store, reward.itemId, reward.count));
    return lines;
}

DevReply SignInError(const char* id) {
    return DevReply::Error(id, "sign-in refused");
}

ordered_json ReturnDays() {
    return {{"Key", SignInManager::theReturnSignInDayKey}, {"Days", SignInHandler::ReturnDays}};
}

// ---- seven days ----

DevReply QuerySignInData(const DevReader& request, DevAccount& account, DevStore&) {
    const std::string kind = KindOf(request);
    Game::SignInTable table;
    table.Rewards = Days(SevenDayCount(kind));
    return DevReply::Object({{"SignInTable", Game::JsonSerializer::SerializeToJson(table)},
                             {"SignInRecord", Game::JsonSerializer::SerializeToJson(SevenDayRecord(account, kind))},
                             {"ReturnSignInDays", ReturnDays()}});
}

DevReply SaveReturnSignInData(const DevReader&, DevAccount& account, DevStore&) {
    Game::SignInRecord record = SevenDayRecord(account, "Return");
    record.LastLogin = Now();
    SaveSevenDay(account, "Return", record);
    return DevReply::Object(
        {{"SignInRecord", Game::JsonSerializer::SerializeToJson(record)}, {"ReturnSignInDays", ReturnDays()}});
}

DevReply ReceiveSignInReward(const DevReader& request, DevAccount& account, DevStore& store) {
    const std::string kind = KindOf(request);
    Game::SignInRecord record = SevenDayRecord(account, kind);
    if (kind == "Return" && !record.IsReturn) return SignInError("Error NoData");
    if (Today(record.LastRewardTime)) return SignInError("Error Received");
    if (record.RewardTimes >= SevenDayCount(kind)) return SignInError("Error RewardEnd");
    ++record.RewardTimes;
    ++record.ContinuousTimes;
    if (record.RewardTimes == 1) record.IsContinuSignIn = true;
    record.LastRewardTime = Now();
    SaveSevenDay(account, kind, record);
    return DevReply::Object({{"Items", Give(account, store, RewardOf(record.RewardTimes))}});
}

DevReply FillSevenDay(const DevReader&, DevAccount& account, DevStore& store) {
    Game::SignInRecord record = SevenDayRecord(account, "NewAccount");
    if (!Today(record.LastRewardTime)) return SignInError("Error Receive not yet");
    if (record.RewardTimes >= SevenDayCount("NewAccount")) return SignInError("Error RewardEnd");
    if (!DevPet::PayGold(account, SignInHandler::SevenDayFillGold)) return SignInError("Error ErrorGoldToFillSibnIn");
    ++record.RewardTimes;
    SaveSevenDay(account, "NewAccount", record);
    return DevReply::Object({{"Items", Give(account, store, RewardOf(record.RewardTimes))}});
}

DevReply GMRecord(DevAccount& account, const std::string& kind, Game::SignInRecord record) {
    SaveSevenDay(account, kind, record);
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(record));
}

DevReply GMResetRewardTime(const DevReader&, DevAccount& account, DevStore&) {
    Game::SignInRecord record = SevenDayRecord(account, "NewAccount");
    record.LastRewardTime = eng::DateTime::MinValue;
    return GMRecord(account, "NewAccount", record);
}

DevReply GMUpdateRewardTime(const DevReader&, DevAccount& account, DevStore&) {
    Game::SignInRecord record = SevenDayRecord(account, "NewAccount");
    if (record.LastRewardTime != eng::DateTime::MinValue) record.LastRewardTime = record.LastRewardTime.AddDays(-1);
    return GMRecord(account, "NewAccount", record);
}

DevReply GMSetReturnTime(const DevReader&, DevAccount& account, DevStore&) {
    Game::SignInRecord record = SevenDayRecord(account, "Return");
    record.LastLogin = Now().AddDays(-(SignInHandler::ReturnDays + 1));
    record.IsReturn = true;
    return GMRecord(account, "Return", record);
}

// ---- weekly ----

DevReply QueryAllSignInWeekTable(const DevReader&, DevStore&) {
    Game::AllSignInWeekTable table;
    Game::SignInWeekData week;
    week.StaticID = kWeekId;
    week.Title = "UI_SignInWeek_Title";
    for (int day = 1; day <= 7; ++day)
        week.AllSignInDayData.push_back({day, "SIGNIN_" + std::to_string(day), "UI_SignInDay", ""});
    table.AllSignInWeekData.push_back(std::move(week));
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(table));
}

Game::AllSignInWeekRecord WeekRecords(const DevAccount& account) {
    auto records = Read<Game::AllSignInWeekRecord>(SignInStateOf(account), "Weeks");
    if (records.AllSignInRecord.empty()) {
        Game::SignInWeekRecord record;
        record.AID = account.id;
        record.StaticID = kWeekId;
        records.AllSignInRecord.push_back(record);
    }
    return records;
}

DevReply QueryAllSignInWeekRecord(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(WeekRecords(account)));
}

DevReply ReceiveSignInWeekReward(const DevReader& request, DevAccount& account, DevStore& store) {
    auto records = WeekRecords(account);
    const std::string id = request.Text("StaticID");
    for (auto& record : records.AllSignInRecord) {
        if (record.StaticID != id) continue;
        if (Today(record.LastRewardTime)) return SignInError("Error Received");
        if (record.RewardTimes >= 7) return SignInError("Error RewardEnd");
        ++record.RewardTimes;
        ++record.ContinuousTimes;
        record.LastRewardTime = Now();
        Write(account, "Weeks", records);
        return DevReply::Object({{"Items", Give(account, store, RewardOf(record.RewardTimes))}});
    }
    return SignInError("Error NoData");
}

// ---- monthly ----

int DaysInMonth(eng::DateTime now) {
    return eng::DateTime::DaysInMonth(now.Year(), now.Month());
}

Game::SignInTable_Month MonthTable() {
    Game::SignInTable_Month table;
    table.Month = Now().Month();
    table.Rewards = Days(DaysInMonth(Now()));
    for (auto& day : table.Rewards)
        day.IconName.clear();
    return table;
}

Game::SignInRecord_Month MonthRecord(const DevAccount& account) {
    auto record = Read<Game::SignInRecord_Month>(SignInStateOf(account), "Month");
    if (record.Month != Now().Month()) {
        const int continued =
            record.LastRewardTime != eng::DateTime::MinValue && DaysBetween(record.LastRewardTime, Now()) == 1
                ? record.CountinueDays
                : 0;
        record = {};
        record.Month = Now().Month();
        record.CountinueDays = continued;
    }
    return record;
}

ordered_json MonthReply(const Game::SignInRecord_Month& record, ordered_json drops, ordered_json extra, int cost) {
    return {{"Record", Game::JsonSerializer::SerializeToJson(record)},
            {"DropItems", std::move(drops)},
            {"ContinueReward", std::move(extra)},
            {"CostGold", cost}};
}

DevReply MonthQueryTable(const DevReader&, DevStore&) {
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(MonthTable()));
}

DevReply MonthQueryRecord(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(MonthRecord(account)));
}

DevReply MonthReceive(const DevReader&, DevAccount& account, DevStore& store) {
    Game::SignInRecord_Month record = MonthRecord(account);
    if (Today(record.LastRewardTime)) return SignInError("Error Received");
    if (record.RewardTimes >= DaysInMonth(Now())) return SignInError("Error RewardEnd");
    const bool continued =
        record.LastRewardTime != eng::DateTime::MinValue && DaysBetween(record.LastRewardTime, Now()) == 1;
    record.CountinueDays = continued ? record.CountinueDays + 1 : 1;
    ++record.RewardTimes;
    record.LastRewardTime = Now();
    Write(account, "Month", record);
    ordered_json drops = Give(account, store, RewardOf(record.RewardTimes));
    ordered_json extra = ordered_json::array();
    if (record.CountinueDays % 7 == 0)
        extra = Give(account, store,
                     {Game::ItemStaticData::GoldItemID, Game::PublicVariableStaticData::ContinuesSignInGold()});
    return DevReply::Object(MonthReply(record, std::move(drops), std::move(extra), 0));
}

DevReply MonthFill(const DevReader&, DevAccount& account, DevStore& store) {
    Game::SignInRecord_Month record = MonthRecord(account);
    if (!Today(record.LastRewardTime)) return SignInError("Error Receive not yet");
    if (record.RewardTimes >= Now().Day()) return SignInError("Error Receive Limit");
    const int cost = record.FillSignCost();
    if (!DevPet::PayGold(account, cost)) return SignInError("Error ErrorGoldToFillSibnIn");
    ++record.RewardTimes;
    ++record.FillSignTimes;
    Write(account, "Month", record);
    ordered_json drops = Give(account, store, RewardOf(record.RewardTimes));
    return DevReply::Object(MonthReply(record, std::move(drops), ordered_json::array(), cost));
}

} // namespace

void SignInHandler::Register(DevRouteTable& table) {
    table.Add(SignInManager::QuerySignInDataRoute, WithAccount(&QuerySignInData), DevLock::Account);
    table.Add(SignInManager::SaveReturnSignInDataRoute, WithAccount(&SaveReturnSignInData), DevLock::Account);
    table.Add(SignInManager::ReceiveSignInRewardRoute, WithAccount(&ReceiveSignInReward), DevLock::Account);
    table.Add(SignInManager::FillSignInRewardRoute, WithAccount(&FillSevenDay), DevLock::Account);
    table.Add(SignInManager::QueryAllSignInWeekTableRoute, &QueryAllSignInWeekTable, DevLock::Account);
    table.Add(SignInManager::QueryAllSignInWeekRecordRoute, WithAccount(&QueryAllSignInWeekRecord), DevLock::Account);
    table.Add(SignInManager::ReceiveSignInWeekRewardRoute, WithAccount(&ReceiveSignInWeekReward), DevLock::Account);
    table.Add(SignInManager::GMResetRewardTimeRoute, WithAccount(GmOnly(&GMResetRewardTime)), DevLock::Account);
    table.Add(SignInManager::GMUpdateRewardTimeRoute, WithAccount(GmOnly(&GMUpdateRewardTime)), DevLock::Account);
    table.Add(SignInManager::GMSetReturnTimeRoute, WithAccount(GmOnly(&GMSetReturnTime)), DevLock::Account);
    table.Add(Game::SignIn_MonthManager::QueryTableRoute, &MonthQueryTable, DevLock::Account);
    table.Add(Game::SignIn_MonthManager::QueryRecordRoute, WithAccount(&MonthQueryRecord), DevLock::Account);
    table.Add(Game::SignIn_MonthManager::ReceiveRoute, WithAccount(&MonthReceive), DevLock::Account);
    table.Add(Game::SignIn_MonthManager::FillSignInRewardRoute, WithAccount(&MonthFill), DevLock::Account);
}

} // namespace devserver
