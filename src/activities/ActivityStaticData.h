#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the activity table, as far as the login reply touches it: the server's schedule (count, end times,
// week days) is merged into the rows the table knows. The table itself lands with the activity framework.
class ActivityStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Activity";
    static constexpr const char* ActivityPointType = "ActivityPoint";
    static constexpr const char* ElementType = "Element";
    static constexpr const char* NetPVEType = "NetPVE";
    static constexpr const char* NetPVPType = "NetPVP";
    static constexpr const char* WorldBossType = "WBoss";
    static constexpr const char* ExpeditionType = "Expedition";
    static constexpr const char* GuildBossType = "Gboss";
    static constexpr const char* UnlimitedTowerType = "UnlimitedTower";
    static constexpr const char* ActivityUnlimitedTowerType = "Activity UnlimitedTower";
    static constexpr const char* HolidayType = "Holiday";
    // The group of the limited-time activities.
    static constexpr const char* LimitedTimeGroup = "10";
    // The login reply's member holding the server's activity rows.
    static constexpr const char* ServerActivityKey = "SActivity";

    std::string ID;
    // The localization key of the activity's name.
    std::string Name;
    std::string Type;
    // The group id as text ("10" the limited-time activity); reported to quest progress as a number.
    std::string Group;
    // Plays per day; negative: unlimited. A server row without one sets 0.
    int Count = 0;
    eng::DateTime EndTime;
    eng::DateTime StoreEndTime;
    std::string Weeks;
    // Co-operative rooms are allowed.
    bool CanPVE = false;
    // The scene that must have been won before the activity opens; empty for none.
    std::string PreScene;
    // The sprite path of the activity's entrance picture.
    std::string StageEntrance;
    // '-'-separated premium-currency prices of the day's successive buy-backs of plays.
    std::string ResetCosts;
    // '-'-separated feature switches the row needs; empty for none.
    std::string VersionControl;

    // A negative Count: plays are unlimited.
    bool IsUnLimitCount() const { return Count < 0; }
    // Entering a stage counts against the plays, except in networked rooms.
    bool NeedCheckCountWhenEnterScene() const { return Type != "NetPVE" && Type != "NetPVP"; }
    // The buy-back prices: the pieces of ResetCosts that read as integers, in order.
    std::vector<int> ResetGoldCosts() const;
    // The activity's localized name.
    std::string NameText() const;
    // Weeks split at '-': the weekday numbers (0 Sunday to 6 Saturday) that read as integers, in order.
    std::vector<int> GetDayOfWeeks() const;
    // Open today on the game clock: no weekdays named, or today's weekday among them.
    bool IsInTime() const;
    bool IsInTime(eng::DateTime now) const;
    // Inside the server's window: no end time set, or one later than now on the game clock.
    bool IsInWindow(eng::DateTime now) const;
    // The store's end time is set and not later than now on the game clock.
    bool IsTimeOut() const;
    bool IsTimeOut(eng::DateTime now) const;

    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<ActivityStaticData> GetStaticData(std::string_view id);
    // Every row, in table order.
    static const std::vector<std::shared_ptr<ActivityStaticData>>& StaticDataList();
    // The rows of the type whose switches are all on in the switch text, in table order.
    static std::vector<std::shared_ptr<ActivityStaticData>> GetStaticDatasByType(std::string_view inType,
                                                                                 std::string_view inVersionInfo);
    // The last row of type "UnlimitedTower" in table order, or null.
    static std::shared_ptr<ActivityStaticData> UnlimitedTowerActivityStaticData();
    // For each server row whose id the table knows: Count, EndTime and StoreEndTime are copied, and Weeks when
    // it is not empty. Rows the table does not know are ignored.
    static void MergeServerActivity(const std::vector<std::shared_ptr<ActivityStaticData>>& rows);

private:
    static StaticTable<ActivityStaticData>& Map();
};

ENG_RECORD_DECLARE(ActivityStaticData)

} // namespace Game
