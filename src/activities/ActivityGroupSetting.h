#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ActivityStaticData;

// One schedule group of the server: a rotation of activity ids over slots of `Day` days from StartTime to
// EndTime (times of the game clock). The group "10" (the limited-time activity) keeps its current entry after its
// end for as long as the server lists it.
class ActivityGroupSetting {
public:
    std::string _id;
    std::string GroupID;
    std::string Name;
    eng::DateTime StartTime;
    eng::DateTime EndTime;
    // The slot length in days; 0 or less counts as 1.
    int Day = 7;
    std::vector<std::string> Activitys;

    // The table row of the current slot's entry, or null: none before the start, after the end (except group "10"),
    // for an empty rotation or an id the table lacks. A found row takes the group's Day, StartTime and EndTime as
    // its slot length and backend window.
    std::shared_ptr<ActivityStaticData> NowActivity() const;
    std::shared_ptr<ActivityStaticData> NowActivity(eng::DateTime now) const;
    // StartTime <= now <= EndTime.
    bool IsInTime() const;
    bool IsInTime(eng::DateTime now) const;
    // The time from now until the next start of a slot of the row (for the running row: its next turn, a whole
    // rotation later); zero when the row is not in the rotation.
    eng::TimeSpan GetStartTimeSpan(const ActivityStaticData& inRow) const;
    eng::TimeSpan GetStartTimeSpan(const ActivityStaticData& inRow, eng::DateTime now) const;
    // The time from now until the end of the current or next slot of the row; zero when it is not in the rotation.
    eng::TimeSpan GetEndTimeSpan(const ActivityStaticData& inRow) const;
    eng::TimeSpan GetEndTimeSpan(const ActivityStaticData& inRow, eng::DateTime now) const;

private:
    int SlotDays() const { return Day > 0 ? Day : 1; }
    eng::TimeSpan Span(const ActivityStaticData& inRow, eng::DateTime now, int shift) const;
};

ENG_RECORD_DECLARE(ActivityGroupSetting)

} // namespace Game
