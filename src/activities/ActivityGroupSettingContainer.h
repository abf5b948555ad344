#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class ActivityGroupSetting;
class ActivityStaticData;

// The server's activity schedule ("ActivityHandler.QueryAcivitySettings"): the schedule groups in the server's
// order, and the current activities derived from them on the game clock. Without groups every table row counts as
// current (no weekday test). Each query recomputes from the clock, so a slot changes over at its exact boundary.
class ActivityGroupSettingContainer {
public:
    std::vector<std::shared_ptr<ActivityGroupSetting>> Settings;

    // The current activities: each group's current entry that is open today, in group order (a row twice when two
    // groups produce it); every table row when there are no groups. A fresh list.
    std::vector<std::shared_ptr<ActivityStaticData>> NowAllActivitys() const;
    // The row (by id) is among the current activities.
    bool CheckActivity(const std::shared_ptr<ActivityStaticData>& inRow) const;
    // The first group whose rotation names the row, or null.
    std::shared_ptr<ActivityGroupSetting> GetGroupSetting(const ActivityStaticData& inRow) const;
    // The spans of GetGroupSetting; zero without one.
    eng::TimeSpan GetStartTimeSpan(const ActivityStaticData& inRow) const;
    eng::TimeSpan GetEndTimeSpan(const ActivityStaticData& inRow) const;
    // The current multi-player co-operative activities open to the account (the guild boss only for a guild
    // member), in order.
    std::vector<std::shared_ptr<ActivityStaticData>> GetAllMutiPVEActivitys(const AccountData& inAccount) const;
    // The current co-operative boss and guild-boss activities; a guild boss only when rewarded or when a group in
    // its window runs that same guild boss now.
    std::vector<std::shared_ptr<ActivityStaticData>> GetAllNetPVEActivitys(const AccountData& inAccount,
                                                                           bool isGetReward) const;
    // The first current activity of that type, or null.
    std::shared_ptr<ActivityStaticData> GetFirstActivityByType(std::string_view inType) const;
    // GetAllActivitys; the argument is not used.
    std::vector<std::shared_ptr<ActivityStaticData>> GetAllEverydayActivitys(bool isNET) const;
    // The current activities but the limited-time, co-operative boss and guild-boss ones, sorted by group as text
    // ("51" before "6"); the argument is not used.
    std::vector<std::shared_ptr<ActivityStaticData>> GetAllActivitys(bool isNET) const;
    // The first current limited-time activity (group "10") inside its group's window, or null.
    std::shared_ptr<ActivityStaticData> GetLimitedTimeActivity() const;
    // The same, of type "Gboss".
    std::shared_ptr<ActivityStaticData> GetLimitedTimeGuildActivity() const;

private:
    std::shared_ptr<ActivityStaticData> LimitedTime(bool guildOnly) const;
};

ENG_RECORD_DECLARE(ActivityGroupSettingContainer)

} // namespace Game
