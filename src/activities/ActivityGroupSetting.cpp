/*
 * Works out which activity of a rotating group is running and how long until a given one starts or
 * ends. Time since StartTime is cut into slots of SlotDays() days, and the slots walk through
 * Activitys in order, starting over at the end. The overloads without a time use
 * TimeHelper::NowTime().
 */
#include "activities/ActivityGroupSetting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "activities/data/ActivityStaticData.h"
#include "core/TimeHelper.h"

namespace Game {

std::shared_ptr<ActivityStaticData> ActivityGroupSetting::NowActivity() const {
    return NowActivity(TimeHelper::NowTime());
}

std::shared_ptr<ActivityStaticData> ActivityGroupSetting::NowActivity(eng::DateTime now) const {
    if (now < StartTime) return nullptr;
    // The limited-time group keeps rotating past its end time; other groups stop.
    if (now > EndTime && GroupID != ActivityStaticData::LimitedTimeGroup) return nullptr;
    if (Activitys.empty()) return nullptr;
    // Whole days since the start (truncated), then whole slots.
    const std::int64_t days = (now - StartTime).ticks / eng::TimeSpan::TicksPerDay;
    const std::int64_t slot = days / SlotDays();
    // With three activities and two-day slots, 7.9 days after the start gives day 7, slot 3 and
    // index 0 again.
    const auto index = static_cast<std::size_t>(slot % static_cast<std::int64_t>(Activitys.size()));
    auto row = ActivityStaticData::GetStaticData(Activitys[index]);
    if (!row) return nullptr;
    // The group's day and time window are written onto the row, so callers can read them there.
    row->Day = Day;
    row->BackendStartTime = StartTime;
    row->BackendEndTime = EndTime;
    return row;
}

bool ActivityGroupSetting::IsInTime() const {
    return IsInTime(TimeHelper::NowTime());
}

bool ActivityGroupSetting::IsInTime(eng::DateTime now) const {
    // Both ends count as inside, and no group is exempt from the end time here.
    return StartTime <= now && now <= EndTime;
}

eng::TimeSpan ActivityGroupSetting::Span(const ActivityStaticData& inRow, eng::DateTime now, int shift) const {
    const auto at = std::find(Activitys.begin(), Activitys.end(), inRow.ID);
    if (at == Activitys.end()) return {};
    const auto n = static_cast<std::int64_t>(Activitys.size());
    const auto i = static_cast<std::int64_t>(at - Activitys.begin());
    const std::int64_t slotDays = SlotDays();
    const double elapsed = (now - StartTime).TotalDays();
    const std::int64_t current = static_cast<std::int64_t>(std::trunc(elapsed)) / slotDays % n;
    const double intoSlot = std::fmod(elapsed, static_cast<double>(slotDays));
    // Counts whole slots between now and the wanted boundary; shift 0 means the row's end, 1 its
    // start. With three rows, two-day slots and 3.5 days elapsed, current is 1 and intoSlot 1.5:
    // row 2 ends in 2 * 2 - 1.5 = 2.5 days and starts in 2 - 1.5 = 0.5.
    std::int64_t k = i - current - shift;
    // A boundary already passed moves to the next round, so the running row's start is its next
    // one.
    if (k < 0) k += n;
    return eng::TimeSpan::FromDays(static_cast<double>(slotDays * (k + 1)) - intoSlot);
}

eng::TimeSpan ActivityGroupSetting::GetStartTimeSpan(const ActivityStaticData& inRow) const {
    return GetStartTimeSpan(inRow, TimeHelper::NowTime());
}

eng::TimeSpan ActivityGroupSetting::GetStartTimeSpan(const ActivityStaticData& inRow, eng::DateTime now) const {
    return Span(inRow, now, 1);
}

eng::TimeSpan ActivityGroupSetting::GetEndTimeSpan(const ActivityStaticData& inRow) const {
    return GetEndTimeSpan(inRow, TimeHelper::NowTime());
}

eng::TimeSpan ActivityGroupSetting::GetEndTimeSpan(const ActivityStaticData& inRow, eng::DateTime now) const {
    return Span(inRow, now, 0);
}

ENG_RECORD_DEFINE(ActivityGroupSetting, ENG_FIELD(_id), ENG_FIELD(GroupID), ENG_FIELD(Name), ENG_FIELD(StartTime),
                  ENG_FIELD(EndTime), ENG_FIELD(Day), ENG_FIELD(Activitys))

} // namespace Game
