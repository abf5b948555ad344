#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class SceneStaticData;

// One row of "StaticData/Activity": a time-limited mode of the game (its type, group, weekdays and hours, plays
// a day, buy-back prices, items, art and end dates). Rows are shared: the login overrides (Count, Weeks, EndTime,
// StoreEndTime) and the server schedule (Day, BackendStartTime, BackendEndTime) write into them in place, so
// every reader sees the current schedule through the row. Times are those of the game clock.
class ActivityStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Activity";

    // Type texts, compared exactly (note the leading blank of the stored-team fights).
    static constexpr const char* ElementType = "Element";
    static constexpr const char* NetPVEType = "NetPVE";
    static constexpr const char* NetPVPType = "NetPVP";
    static constexpr const char* HolidayType = "Holiday";
    static constexpr const char* GuildBossType = "Gboss";
    static constexpr const char* WorldBossType = "WBoss";
    static constexpr const char* AIPVPType = " AIPVP";
    static constexpr const char* PVP1V1Type = "1V1PVP";
    static constexpr const char* UnlimitedTowerType = "UnlimitedTower";
    static constexpr const char* ActivityUnlimitedTowerType = "Activity UnlimitedTower";
    static constexpr const char* ExpeditionType = "Expedition";
    static constexpr const char* GuildActivityQuestType = "GuildActivityQuest";
    static constexpr const char* GuildWarType = "GuildWar";
    static constexpr const char* AbyssType = "Abyss";
    static constexpr const char* ActivityPointType = "ActivityPoint";
    static constexpr const char* ActivityItemType = "ActivityItem";

    // The group of the limited-time activities.
    static constexpr const char* LimitedTimeGroup = "10";
    // The group of rows kept out of the name lists.
    static constexpr const char* OtherGroup = "99";
    // The login reply's member holding the server's activity rows.
    static constexpr const char* ServerActivityKey = "SActivity";
    // The answer of the lowest-level lookups when no scene is found.
    static constexpr int NoFightValue = 99999999;
    // The prefix of the stage and store pictures.
    static inline const std::string IconPath;

    enum class eGroup {
        WealthTrial = 2,
        EternalTower = 3,
        ExtremeTrial = 4,
        GuildSubjugation = 6,
        WorldBoss = 7,
        ElementTrial = 8,
        LimitedTime = 10,
        Arena = 51,
        CoopBattle = 52,
        KingFight = 53,
        HeroTrial = 54,
        ChampionTrial = 55,
        DimensionalRift = 70,
        Other = 99,
    };

    // ---- columns, in table order ----
    std::string ID;
    // '-'-separated weekday numbers (0 Sunday to 6 Saturday); empty: every day.
    std::string Weeks;
    // The group id as text ("10" limited-time, "99" kept out of the name lists).
    std::string Group;
    std::string Type;
    // Plays per day; negative: unlimited.
    int Count = 1;
    // '-'-separated feature switches the row needs (column "VERSION_SWITCH"); empty for none.
    std::string VersionControl;
    // The scene that must have been won before the activity opens; empty for none.
    std::string PreScene;
    std::string Icon;
    // The localization key of the reward description.
    std::string RewardInfo;
    bool InPanelList = false;
    std::string StageIcon;
    std::string StoreIcon;
    std::string BannerImg;
    std::string ForegroundImg;
    std::string BackgroundImg;
    std::string BackgroundRoleImg;
    std::string BackgroundLogoImg;
    // '-'-separated item ids of the point or currency items (the first is the point item).
    std::string DKPItemID;
    std::string InfoPNG1;
    std::string InfoPNG2;
    std::string InfoPNG3;
    std::string InfoPNG4;
    std::string BounsPNG;
    std::string StageEntrance;
    // '-'-separated hours (0 to 23) during which the activity is open; empty: all day.
    std::string OpenTime;
    // End of the activity as a date-time text; empty or unreadable: no end.
    std::string EndTime;
    // End of the activity's store, the same form.
    std::string StoreEndTime;
    bool IsAutoStoreUI = false;
    // Co-operative rooms are allowed.
    bool CanPVE = false;
    // '-'-separated premium-currency prices of the day's successive buy-backs of plays.
    std::string ResetCosts;
    // The localization key of the activity's name.
    std::string Name;
    std::string ShopName;

    // ---- written by the schedule group that last found the row current ----
    // The slot length in days; 0 until then.
    int Day = 0;
    eng::DateTime BackendStartTime;
    eng::DateTime BackendEndTime;

    // ---- texts and lists ----
    std::string NameText() const;
    std::string RewardInfoText() const;
    std::string ShopNameText() const;
    std::string StageIconFullName() const { return IconPath + StageIcon; }
    std::string StoreIconFullName() const { return IconPath + StoreIcon; }
    // DKPItemID split at '-', every piece kept.
    std::vector<std::string> DKPItemList() const;
    // The buy-back prices: the pieces of ResetCosts that read as integers, in order.
    std::vector<int> ResetGoldCosts() const;
    // Weeks split at '-': the pieces that read as integers, in order.
    std::vector<int> GetDayOfWeeks() const;
    // The hours of OpenTime that read as integers; built on first use and kept for the row's life.
    const std::set<int>& OpenTimeSet() const;

    // ---- time tests (now: the game clock) ----
    // Open today: no weekdays named, or today's weekday among them.
    bool IsInTime() const;
    bool IsInTime(eng::DateTime now) const;
    // Open in the hour of the time: no hours named, or that hour among them.
    bool CheckOpenTime(eng::DateTime time) const;
    // The first whole hour after now that is open (GetNextTime) or closed (GetNextCantPlayTime), at most 24 hourly
    // steps away; when none is (no valid hour, or every hour open), the 24th step, logged once per row.
    eng::DateTime GetNextTime() const;
    eng::DateTime GetNextTime(eng::DateTime now) const;
    eng::DateTime GetNextCantPlayTime() const;
    eng::DateTime GetNextCantPlayTime(eng::DateTime now) const;
    // EndTime (StoreEndTime) as a date-time; now when empty or unreadable.
    eng::DateTime EndDate() const;
    eng::DateTime EndDate(eng::DateTime now) const;
    eng::DateTime StoreEndDate() const;
    eng::DateTime StoreEndDate(eng::DateTime now) const;
    // The store's end time reads as a date-time that is not later than now.
    bool IsTimeOut() const;
    bool IsTimeOut(eng::DateTime now) const;
    // EndTime as a date-time; when empty or unreadable, the schedule slot's start plus its days.
    eng::DateTime LoopActivityEndTime() const;
    // The countdown text from now to EndDate.
    std::string GetTimeStringToEnd() const;
    // "UI_Time2" with the whole days, hours and minutes from now to EndDate (StoreEndDate).
    std::string LeftTime() const;
    std::string StoreLeftTime() const;

    // ---- kind tests ----
    bool IsLimitedTimeActivity() const { return Group == LimitedTimeGroup; }
    bool IsUnLimitCount() const { return Count < 0; }
    // Plays of a co-operative boss activity are not held against the player.
    bool CanPlayAnyTime() const { return Type == NetPVEType; }
    bool IsMutiPVE() const { return CanPVE && Type != AbyssType && Type != WorldBossType; }
    bool IsInNetActivityUIGroup() const { return CanPVE || Type == PVP1V1Type || Type == WorldBossType; }
    // Entering a stage counts against the plays, except in networked rooms.
    bool NeedCheckCountWhenEnterScene() const { return Type != NetPVEType && Type != NetPVPType; }
    bool IsEndSceneFromRoomServer() const;
    bool UpdateCountWhenEndSceneProcess() const { return Type != ExpeditionType && Type != GuildBossType; }

    // ---- scenes ----
    // The scene rows of this activity whose switches are on in the version info, by MinLevel, MaxLevel and scene
    // id; none after the end or for an empty id.
    std::vector<std::shared_ptr<SceneStaticData>> GetActivityScenes(std::string_view inVersionInfo) const;
    // The same for the account's switches; of a guild boss activity, once the account holds a race, only the
    // race's current boss scene.
    std::vector<std::shared_ptr<SceneStaticData>> GetActivityScenes(const AccountData& inAccount) const;
    // The scene itself when it is among its activity's scenes under the version info, else null.
    static std::shared_ptr<SceneStaticData> GetGBossScene(const std::shared_ptr<SceneStaticData>& inScene,
                                                          std::string_view inVersionInfo);
    // The scene just before it among its activity's scenes; null for the first or a missing one.
    static std::shared_ptr<SceneStaticData> GetPreLevelGBossScene(const std::shared_ptr<SceneStaticData>& inScene,
                                                                  std::string_view inVersionInfo);

    // The play check against the account's records: the weekday test without a record or for a co-operative boss
    // activity, else the record's Check.
    bool CheckActivityData(const AccountData& inAccount) const;

    // ---- the table ----
    // Reads the table unless it holds rows and the read is not forced; sets the per-type rows (the last row of each
    // type in table order; a forced read rewrites only the types it has rows of).
    static void InitStaticData(std::string_view text, bool force);
    // Empties the table and the per-type rows (a new run).
    static void Clear();
    static std::shared_ptr<ActivityStaticData> GetStaticData(std::string_view id);
    // Every row, in table order.
    static const std::vector<std::shared_ptr<ActivityStaticData>>& StaticDataList();
    static std::vector<std::shared_ptr<ActivityStaticData>> GetStaticDataListByGroup(std::string_view inGroup);
    static std::vector<std::string> GetAllIDInGroup(std::string_view inGroup);
    // The same, empty for group "99".
    static std::vector<std::string> GetAllIDByGroup(std::string_view inGroup);
    // "ID-name" of each row of the group.
    static std::vector<std::string> GetActivityByGroup(std::string_view inGroup);
    // The localized name of the row of that group and id; empty when none.
    static std::string GetActivityNameByID(std::string_view inGroup, std::string_view inID);
    // "Group-name" for the first row of each group and name outside group "99", and "Group-name-All" once for a
    // group and name shared by later rows.
    static std::vector<std::string> GetAllActivityName();
    // The rows of the type whose switches are on in the version info, in table order.
    static std::vector<std::shared_ptr<ActivityStaticData>> GetStaticDatasByType(std::string_view inType,
                                                                                 std::string_view inVersionInfo);
    // Every row of the type, without a switch test.
    static std::vector<std::shared_ptr<ActivityStaticData>> GetStaticDatasByType(std::string_view inType);
    // The types of the rows with an automatic store button whose switches are on.
    static std::set<std::string> GetAutoStoreUITypeList(std::string_view inVersionInfo);
    // The lowest MinLevel of the scenes of the type's rows; NoFightValue when there is none.
    static int GetMiniFightValueActivityByType(std::string_view inType, std::string_view inVersionInfo);
    static int GetMiniFightValueActivityByTypes(const std::vector<std::string>& inTypes,
                                                std::string_view inVersionInfo);
    static bool CanJoinActivityByType(std::string_view inType, int inValue, std::string_view inVersionInfo);

    // The per-type rows; null until a row of the type is read. No row ever sets the guild war's.
    static std::shared_ptr<ActivityStaticData> PVPActivityStaticData();
    static std::shared_ptr<ActivityStaticData> PVP1V1ActivityStaticData();
    static std::shared_ptr<ActivityStaticData> ExpeditionActivityStaticData();
    static std::shared_ptr<ActivityStaticData> GuildBossActivityStaticData();
    static std::shared_ptr<ActivityStaticData> UnlimitedTowerActivityStaticData();
    static std::shared_ptr<ActivityStaticData> ActivityUnlimitedTowerActivityStaticData();
    static std::shared_ptr<ActivityStaticData> GuildQuestActivityStaticData();
    static std::shared_ptr<ActivityStaticData> AbyssActivityStaticData();
    static std::shared_ptr<ActivityStaticData> LimitedTimeActivityStaticData();
    static std::shared_ptr<ActivityStaticData> GuildWarActivityStaticData();

    // For each server row whose id the table knows: Count, EndTime and StoreEndTime are copied, and Weeks when
    // it is not empty. Rows the table does not know are ignored.
    static void MergeServerActivity(const std::vector<std::shared_ptr<ActivityStaticData>>& rows);

private:
    static StaticTable<ActivityStaticData>& Map();
    eng::DateTime NextHour(eng::DateTime now, bool open) const;

    mutable std::optional<std::set<int>> _OpenTimeSet;
    mutable bool nextHourReported_ = false;
};

ENG_RECORD_DECLARE(ActivityStaticData)

} // namespace Game
