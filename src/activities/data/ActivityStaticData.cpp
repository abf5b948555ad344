/*
 * Holds the activity table and answers from its rows which activities are open, when they open or
 * end and which scenes they offer. InitStaticData fills the table and, in the same pass, the
 * per-type slots; Clear empties both and is registered to run at each new run. The list columns
 * are split again on each call, so values that MergeServerActivity writes into a row take effect
 * at once; only the set of open hours is kept once parsed. Where a time query has two forms, the
 * one without a time reads the game clock once and hands it to the other.
 */
#include "activities/data/ActivityStaticData.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "account/data/AccountData.h"
#include "activities/data/ActivityData.h"
#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "core/NumberText.h"
#include "core/RunState.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "engine/base/Log.h"
#include "guilds/data/GuildBossContainer.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

namespace {

// The per-type rows: the last row of each type that the table has read.
struct TypeRows {
    std::shared_ptr<ActivityStaticData> pvp, pvp1v1, expedition, guildBoss, unlimitedTower, activityUnlimitedTower,
        guildQuest, abyss, limitedTime, guildWar;
};

// Built on the first call, so the slots exist whenever they are first needed, whatever the order
// of static initialization.
TypeRows& ByType() {
    static TypeRows rows;
    return rows;
}

// Stores the row in its type's field, at the first type that matches; other types set nothing.
void TakeTypeRow(const std::shared_ptr<ActivityStaticData>& row) {
    using A = ActivityStaticData;
    TypeRows& rows = ByType();
    const std::string& type = row->Type;
    // ActivityPointType and ActivityItemType share the limitedTime slot, so the later row of
    // either type replaces the earlier one.
    if (type == A::NetPVPType)
        rows.pvp = row;
    else if (type == A::PVP1V1Type)
        rows.pvp1v1 = row;
    else if (type == A::ExpeditionType)
        rows.expedition = row;
    else if (type == A::GuildBossType)
        rows.guildBoss = row;
    else if (type == A::UnlimitedTowerType)
        rows.unlimitedTower = row;
    else if (type == A::ActivityUnlimitedTowerType)
        rows.activityUnlimitedTower = row;
    else if (type == A::GuildActivityQuestType)
        rows.guildQuest = row;
    else if (type == A::AbyssType)
        rows.abyss = row;
    else if (type == A::ActivityPointType || type == A::ActivityItemType)
        rows.limitedTime = row;
}

// The '-'-separated pieces of the text, empty ones included.
std::vector<std::string> Pieces(std::string_view rest) {
    // "10--12" gives "10", "" and "12", and a trailing '-' adds a last empty piece.
    std::vector<std::string> pieces;
    // Without this exit an empty column would give one empty piece instead of an empty list.
    if (rest.empty()) return pieces;
    for (;;) {
        const auto cut = rest.find('-');
        // For the last piece cut is npos, and substr then takes all that remains; the test for
        // npos must come before remove_prefix, since cut + 1 would wrap to 0 and the loop would
        // not end.
        pieces.emplace_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return pieces;
}

// The pieces that read as integers, in order; the others are dropped.
std::vector<int> IntegerPieces(std::string_view text) {
    // "5--7-x" gives 5 and 7. A negative number cannot be written in such a column, because '-' is
    // the separator: "-1" splits into an empty piece and 1.
    std::vector<int> values;
    for (const std::string& piece : Pieces(text))
        if (const auto value = NumberText::TryParseInt(piece); value && !piece.empty()) values.push_back(*value);
    return values;
}

// The pieces need a named vector because the span only points into it and must not outlive it.
bool SwitchesOn(std::string_view inVersionInfo, std::string_view switches) {
    const std::vector<std::string> list = Pieces(switches);
    return VersionControlManager::IsVersionActive(inVersionInfo, std::span<const std::string>(list));
}

// An empty or unreadable text is no date.
std::optional<eng::DateTime> DateOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return eng::DateTime::Parse(text);
}

std::string LeftTimeText(eng::TimeSpan left) {
    // Whole minutes only; leftover seconds are dropped. A span of 26 hours, 3 minutes and 59
    // seconds is 1563 minutes, which gives 1 day (1563 / 1440), 2 hours (26 % 24) and 3 minutes
    // (1563 % 60).
    const std::int64_t totalMinutes = left.ticks / eng::TimeSpan::TicksPerMinute;
    const std::int64_t days = totalMinutes / (24 * 60);
    const std::int64_t hours = totalMinutes / 60 % 24;
    const std::int64_t minutes = totalMinutes % 60;
    return LocalizationText::GetFormat("UI_Time2", days, hours, minutes);
}

// The scenes of an activity under the version info (as the scene table lists them for the activity).
std::vector<std::shared_ptr<SceneStaticData>> ScenesOf(std::string_view inActivity, std::string_view inVersionInfo) {
    // Keeps the order in which the scene table lists the rows. GetPreLevelGBossScene steps back
    // through that order, while GetActivityScenes sorts its own copy by level.
    std::vector<std::shared_ptr<SceneStaticData>> scenes;
    for (auto& scene : SceneStaticData::GetStaticDataByActivity(inActivity, ""))
        if (scene && VersionControlManager::IsVersionActive(inVersionInfo, std::span(scene->VersionList())))
            scenes.push_back(std::move(scene));
    return scenes;
}

} // namespace

StaticTable<ActivityStaticData>& ActivityStaticData::Map() {
    static StaticTable<ActivityStaticData> table{std::string(TableName)};
    return table;
}

void ActivityStaticData::InitStaticData(std::string_view text, bool force) {
    // The slots are set while the rows are read, so no second pass is needed. When Fill reads
    // nothing, they keep their rows. The null test is needed because TakeTypeRow dereferences its
    // argument.
    Map().Fill(text, force, [](const std::shared_ptr<ActivityStaticData>& row) {
        if (row) TakeTypeRow(row);
    });
}

// Both must be emptied together: the slots share ownership and would otherwise keep rows of the
// ended run alive and reachable after the table has dropped them.
void ActivityStaticData::Clear() {
    Map().Clear();
    ByType() = {};
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kActivityStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &ActivityStaticData::Clear);
} // namespace

std::shared_ptr<ActivityStaticData> ActivityStaticData::GetStaticData(std::string_view id) {
    return Map().Get(id);
}

const std::vector<std::shared_ptr<ActivityStaticData>>& ActivityStaticData::StaticDataList() {
    return Map().Rows();
}

// This and the getters below hand out a shared pointer by value, so a caller that stores one keeps
// that row even after Clear. Ask again after a new run instead of holding on to it.
std::shared_ptr<ActivityStaticData> ActivityStaticData::PVPActivityStaticData() {
    return ByType().pvp;
}
std::shared_ptr<ActivityStaticData> ActivityStaticData::PVP1V1ActivityStaticData() {
    return ByType().pvp1v1;
}
std::shared_ptr<ActivityStaticData> ActivityStaticData::ExpeditionActivityStaticData() {
    return ByType().expedition;
}
std::shared_ptr<ActivityStaticData> ActivityStaticData::GuildBossActivityStaticData() {
    return ByType().guildBoss;
}
std::shared_ptr<ActivityStaticData> ActivityStaticData::UnlimitedTowerActivityStaticData() {
    return ByType().unlimitedTower;
}
std::shared_ptr<ActivityStaticData> ActivityStaticData::ActivityUnlimitedTowerActivityStaticData() {
    return ByType().activityUnlimitedTower;
}
std::shared_ptr<ActivityStaticData> ActivityStaticData::GuildQuestActivityStaticData() {
    return ByType().guildQuest;
}
std::shared_ptr<ActivityStaticData> ActivityStaticData::AbyssActivityStaticData() {
    return ByType().abyss;
}
std::shared_ptr<ActivityStaticData> ActivityStaticData::LimitedTimeActivityStaticData() {
    return ByType().limitedTime;
}
std::shared_ptr<ActivityStaticData> ActivityStaticData::GuildWarActivityStaticData() {
    return ByType().guildWar;
}

std::vector<std::shared_ptr<ActivityStaticData>>
ActivityStaticData::GetStaticDataListByGroup(std::string_view inGroup) {
    std::vector<std::shared_ptr<ActivityStaticData>> rows;
    // Rows are dereferenced without a null test, here and in the other scans, so the table must
    // hold no null row.
    for (const auto& row : Map().Rows())
        if (row->Group == inGroup) rows.push_back(row);
    return rows;
}

std::vector<std::string> ActivityStaticData::GetAllIDInGroup(std::string_view inGroup) {
    std::vector<std::string> ids;
    for (const auto& row : GetStaticDataListByGroup(inGroup))
        ids.push_back(row->ID);
    return ids;
}

std::vector<std::string> ActivityStaticData::GetAllIDByGroup(std::string_view inGroup) {
    if (inGroup == OtherGroup) return {};
    return GetAllIDInGroup(inGroup);
}

// A row with the id "12" and the name "Arena" gives "12-Arena". The name is the localized text, so
// the label is for display and is no stable key.
std::vector<std::string> ActivityStaticData::GetActivityByGroup(std::string_view inGroup) {
    std::vector<std::string> labels;
    for (const auto& row : GetStaticDataListByGroup(inGroup))
        labels.push_back(row->ID + "-" + row->NameText());
    return labels;
}

std::string ActivityStaticData::GetActivityNameByID(std::string_view inGroup, std::string_view inID) {
    for (const auto& row : Map().Rows())
        if (row->Group == inGroup && row->ID == inID) return row->NameText();
    return {};
}

// The first set marks labels already listed, the second those whose "-All" entry is already there.
// Rows named 10-A, 10-B, 10-A, 10-A give "10-A", "10-B", "10-A-All": the shared entry appears
// where the second row stands, and the third adds nothing.
std::vector<std::string> ActivityStaticData::GetAllActivityName() {
    std::vector<std::string> labels;
    std::set<std::string> named;
    std::set<std::string> shared;
    for (const auto& row : Map().Rows()) {
        if (row->Group == OtherGroup) continue;
        const std::string label = row->Group + "-" + row->NameText();
        if (named.insert(label).second)
            labels.push_back(label);
        else if (shared.insert(label).second)
            labels.push_back(label + "-All");
    }
    return labels;
}

std::vector<std::shared_ptr<ActivityStaticData>>
ActivityStaticData::GetStaticDatasByType(std::string_view inType, std::string_view inVersionInfo) {
    std::vector<std::shared_ptr<ActivityStaticData>> rows;
    for (const auto& row : Map().Rows())
        if (row->Type == inType && SwitchesOn(inVersionInfo, row->VersionControl)) rows.push_back(row);
    return rows;
}

std::vector<std::shared_ptr<ActivityStaticData>> ActivityStaticData::GetStaticDatasByType(std::string_view inType) {
    std::vector<std::shared_ptr<ActivityStaticData>> rows;
    for (const auto& row : Map().Rows())
        if (row->Type == inType) rows.push_back(row);
    return rows;
}

// A set, so a type with several matching rows appears once, in text order and not in table order.
std::set<std::string> ActivityStaticData::GetAutoStoreUITypeList(std::string_view inVersionInfo) {
    std::set<std::string> types;
    for (const auto& row : Map().Rows())
        if (row->IsAutoStoreUI && SwitchesOn(inVersionInfo, row->VersionControl)) types.insert(row->Type);
    return types;
}

int ActivityStaticData::GetMiniFightValueActivityByType(std::string_view inType, std::string_view inVersionInfo) {
    // Starting from NoFightValue makes it the answer when no row or scene matches. With scenes of
    // MinLevel 30 and 20 the result is 20.
    int lowest = NoFightValue;
    for (const auto& row : GetStaticDatasByType(inType, inVersionInfo))
        for (const auto& scene : SceneStaticData::GetStaticDataByActivity(row->ID, inVersionInfo))
            if (scene) lowest = std::min(lowest, scene->MinLevel);
    return lowest;
}

// An empty list of types gives NoFightValue, as does a list whose types have no scenes.
int ActivityStaticData::GetMiniFightValueActivityByTypes(const std::vector<std::string>& inTypes,
                                                         std::string_view inVersionInfo) {
    int lowest = NoFightValue;
    for (const std::string& type : inTypes)
        lowest = std::min(lowest, GetMiniFightValueActivityByType(type, inVersionInfo));
    return lowest;
}

// The bound is inclusive: a lowest level of 20 admits a value of 20. A type without scenes asks
// for 99999999, which keeps ordinary values out.
bool ActivityStaticData::CanJoinActivityByType(std::string_view inType, int inValue, std::string_view inVersionInfo) {
    return inValue >= GetMiniFightValueActivityByType(inType, inVersionInfo);
}

std::string ActivityStaticData::NameText() const {
    return LocalizationText::Get(Name);
}

std::string ActivityStaticData::RewardInfoText() const {
    return LocalizationText::Get(RewardInfo);
}

std::string ActivityStaticData::ShopNameText() const {
    return LocalizationText::Get(ShopName);
}

// The list is empty for an empty column, so test it before taking the first item.
std::vector<std::string> ActivityStaticData::DKPItemList() const {
    return Pieces(DKPItemID);
}

std::vector<int> ActivityStaticData::GetDayOfWeeks() const {
    return IntegerPieces(Weeks);
}

std::vector<int> ActivityStaticData::ResetGoldCosts() const {
    return IntegerPieces(ResetCosts);
}

const std::set<int>& ActivityStaticData::OpenTimeSet() const {
    // The optional, not an empty set, marks the parse as done, so a text without readable hours is
    // not parsed again. A later write to OpenTime would go unnoticed; MergeServerActivity leaves
    // that column alone.
    if (!_OpenTimeSet) {
        const std::vector<int> hours = IntegerPieces(OpenTime);
        _OpenTimeSet.emplace(hours.begin(), hours.end());
    }
    return *_OpenTimeSet;
}

bool ActivityStaticData::IsInTime() const {
    return IsInTime(TimeHelper::NowTime());
}

// "1-3-5" is open on Monday, Wednesday and Friday. The test is on the parsed list, so a text
// without a readable number counts as every day.
bool ActivityStaticData::IsInTime(eng::DateTime now) const {
    const std::vector<int> days = GetDayOfWeeks();
    return days.empty() || std::find(days.begin(), days.end(), now.DayOfWeek()) != days.end();
}

// Unlike the weekday test, this one looks at the text itself: only an empty OpenTime means all
// day, and a text without a readable hour is open at no hour.
bool ActivityStaticData::CheckOpenTime(eng::DateTime time) const {
    return OpenTime.empty() || OpenTimeSet().contains(time.Hour());
}

eng::DateTime ActivityStaticData::NextHour(eng::DateTime now, bool open) const {
    constexpr int kSteps = 24;
    // Starts at the next full hour, so the result is later than now even when now is exactly on
    // the hour. From 23:15 the sum is 24 hours, which is midnight of the next day.
    eng::DateTime hour = now.Date().AddHours(now.Hour() + 1);
    // The first hour plus at most 23 steps covers each hour of the day once, ending with the
    // present hour a day later. With OpenTime "9-10" at 22:40, the search for an open hour runs
    // from 23:00 to 9:00 the next day; the search for a closed one stops at 23:00.
    for (int step = 1; step < kSteps && CheckOpenTime(hour) != open; ++step)
        hour = hour.AddHours(1);
    // The loop can end by a match or by running out of steps, so the hour is tested again. The
    // flag is shared by both directions: after one warning the row logs no other.
    if (CheckOpenTime(hour) != open && !nextHourReported_) {
        // No hour of a whole day changes the answer (no valid hour named, or all of them): the last step stands.
        nextHourReported_ = true;
        eng::log::Warning("activity {}: no {} hour within a day of its open hours \"{}\"; a day's last step is used",
                          ID, open ? "open" : "closed", OpenTime);
    }
    return hour;
}

eng::DateTime ActivityStaticData::GetNextTime() const {
    return GetNextTime(TimeHelper::NowTime());
}

eng::DateTime ActivityStaticData::GetNextTime(eng::DateTime now) const {
    return NextHour(now, true);
}

eng::DateTime ActivityStaticData::GetNextCantPlayTime() const {
    return GetNextCantPlayTime(TimeHelper::NowTime());
}

eng::DateTime ActivityStaticData::GetNextCantPlayTime(eng::DateTime now) const {
    return NextHour(now, false);
}

eng::DateTime ActivityStaticData::EndDate() const {
    return EndDate(TimeHelper::NowTime());
}

// Without an end the caller's own time comes back, so a remaining time is zero and now >
// EndDate(now) is false. This holds only if the caller compares with the same reading of the
// clock.
eng::DateTime ActivityStaticData::EndDate(eng::DateTime now) const {
    return DateOf(EndTime).value_or(now);
}

eng::DateTime ActivityStaticData::StoreEndDate() const {
    return StoreEndDate(TimeHelper::NowTime());
}

eng::DateTime ActivityStaticData::StoreEndDate(eng::DateTime now) const {
    return DateOf(StoreEndTime).value_or(now);
}

bool ActivityStaticData::IsTimeOut() const {
    return IsTimeOut(TimeHelper::NowTime());
}

bool ActivityStaticData::IsTimeOut(eng::DateTime now) const {
    // Reads the date itself and not StoreEndDate, whose fallback to now would make a store without
    // an end count as timed out. The end moment already counts as out.
    const auto end = DateOf(StoreEndTime);
    return end && *end <= now;
}

eng::DateTime ActivityStaticData::LoopActivityEndTime() const {
    // A slot starting on the 1st with Day 7 ends on the 8th. Before the schedule has written the
    // row, Day is 0 and the result is just BackendStartTime as it stands.
    return DateOf(EndTime).value_or(BackendStartTime.AddDays(Day));
}

std::string ActivityStaticData::GetTimeStringToEnd() const {
    // One clock reading serves both sides of the subtraction; with two, a row without an end would
    // not give exactly zero. The two methods below do the same.
    const eng::DateTime now = TimeHelper::NowTime();
    return TimeHelper::ToHourMinSecString(EndDate(now) - now);
}

std::string ActivityStaticData::LeftTime() const {
    const eng::DateTime now = TimeHelper::NowTime();
    return LeftTimeText(EndDate(now) - now);
}

std::string ActivityStaticData::StoreLeftTime() const {
    const eng::DateTime now = TimeHelper::NowTime();
    return LeftTimeText(StoreEndDate(now) - now);
}

// The type alone decides. CanPVE is not consulted, so a row that allows co-operative rooms but has
// another type gives false.
bool ActivityStaticData::IsEndSceneFromRoomServer() const {
    return Type == PVP1V1Type || Type == NetPVEType || Type == NetPVPType || Type == GuildBossType ||
           Type == AbyssType || Type == WorldBossType;
}

std::vector<std::shared_ptr<SceneStaticData>>
ActivityStaticData::GetActivityScenes(std::string_view inVersionInfo) const {
    const eng::DateTime now = TimeHelper::NowTime();
    // The comparison is strict, so scenes are still offered at the end moment itself.
    if (ID.empty() || now > EndDate(now)) return {};
    std::vector<std::shared_ptr<SceneStaticData>> scenes = ScenesOf(ID, inVersionInfo);
    // MaxLevel decides between equal MinLevels and the id between equal ranges: levels 10-15 come
    // before 10-20. The id also keeps the order fixed for scenes with equal levels, which
    // std::sort alone would not promise.
    std::sort(scenes.begin(), scenes.end(), [](const auto& a, const auto& b) {
        return std::tie(a->MinLevel, a->MaxLevel, a->ID) < std::tie(b->MinLevel, b->MaxLevel, b->ID);
    });
    return scenes;
}

std::vector<std::shared_ptr<SceneStaticData>>
ActivityStaticData::GetActivityScenes(const AccountData& inAccount) const {
    auto scenes = GetActivityScenes(inAccount.VersionControlInfo);
    // A guild boss activity offers only the boss the guild fights now, once the race is known.
    const auto race = inAccount.GuildBossContainer ? inAccount.GuildBossContainer->Data : nullptr;
    if (Type != GuildBossType || !race || !race->Info) return scenes;
    // Can leave the list empty: the race's scene is missing from it when its switches are off or
    // the activity has ended.
    std::erase_if(scenes, [&](const auto& scene) { return scene->ID != race->Info->Scene; });
    return scenes;
}

std::shared_ptr<SceneStaticData> ActivityStaticData::GetGBossScene(const std::shared_ptr<SceneStaticData>& inScene,
                                                                   std::string_view inVersionInfo) {
    if (!inScene) return nullptr;
    // Compares pointers, not ids, so inScene must be the scene table's own row; a copy with the
    // same id is not found.
    for (const auto& scene : ScenesOf(inScene->Activity, inVersionInfo))
        if (scene == inScene) return scene;
    return nullptr;
}

std::shared_ptr<SceneStaticData>
ActivityStaticData::GetPreLevelGBossScene(const std::shared_ptr<SceneStaticData>& inScene,
                                          std::string_view inVersionInfo) {
    if (!inScene) return nullptr;
    const auto scenes = ScenesOf(inScene->Activity, inVersionInfo);
    const auto at = std::find(scenes.begin(), scenes.end(), inScene);
    // The test for begin must come before the step back, as there is no element ahead of the
    // first. For scenes A, B, C in table order, C gives B and A gives null.
    return at == scenes.end() || at == scenes.begin() ? nullptr : *(at - 1);
}

bool ActivityStaticData::CheckActivityData(const AccountData& inAccount) const {
    // The first record of this activity decides, and later ones are not read. With no record no
    // play has been counted, so only the weekday matters.
    for (const auto& record : inAccount.ActivityDatas) {
        if (!record || record->Activity != ID) continue;
        const auto row = record->ActivityStaticData();
        // Check would fail a record whose row is not in the table and would hold used plays
        // against a co-operative boss activity; both cases fall back to the weekday alone.
        if (!row || row->Type == NetPVEType) return IsInTime();
        return record->Check();
    }
    return IsInTime();
}

// Writes into the existing row objects instead of replacing them, so the per-type slots and
// callers holding a row see the new values.
void ActivityStaticData::MergeServerActivity(const std::vector<std::shared_ptr<ActivityStaticData>>& rows) {
    for (const auto& server : rows) {
        if (!server) continue;
        auto row = Map().Find(server->ID);
        if (!row) continue;
        row->Count = server->Count;
        // Copied even when empty, so the server can remove an end date. An empty Weeks, by
        // contrast, leaves the table's weekdays standing.
        row->EndTime = server->EndTime;
        row->StoreEndTime = server->StoreEndTime;
        if (!server->Weeks.empty()) row->Weeks = server->Weeks;
    }
}

// VersionControl is bound to the column name "VERSION_SWITCH", which differs from the member's.
// Day, BackendStartTime and BackendEndTime are left out because the schedule writes them, not the
// table.
ENG_RECORD_DEFINE(ActivityStaticData, ENG_FIELD(ID), ENG_FIELD(Weeks), ENG_FIELD(Group), ENG_FIELD(Type),
                  ENG_FIELD(Count), ENG_FIELD_EX(VersionControl, "VERSION_SWITCH", ::eng::reflect::FieldFlags::None),
                  ENG_FIELD(PreScene), ENG_FIELD(Icon), ENG_FIELD(RewardInfo), ENG_FIELD(InPanelList),
                  ENG_FIELD(StageIcon), ENG_FIELD(StoreIcon), ENG_FIELD(BannerImg), ENG_FIELD(ForegroundImg),
                  ENG_FIELD(BackgroundImg), ENG_FIELD(BackgroundRoleImg), ENG_FIELD(BackgroundLogoImg),
                  ENG_FIELD(DKPItemID), ENG_FIELD(InfoPNG1), ENG_FIELD(InfoPNG2), ENG_FIELD(InfoPNG3),
                  ENG_FIELD(InfoPNG4), ENG_FIELD(BounsPNG), ENG_FIELD(StageEntrance), ENG_FIELD(OpenTime),
                  ENG_FIELD(EndTime), ENG_FIELD(StoreEndTime), ENG_FIELD(IsAutoStoreUI), ENG_FIELD(CanPVE),
                  ENG_FIELD(ResetCosts), ENG_FIELD(Name), ENG_FIELD(ShopName))

} // namespace Game
