/*
 * Works out game time, which is UTC moved by a settable number of hours, and turns time spans into
 * countdown texts. NowTime reads the engine clock and adds the offset; most countdowns take it
 * once, find the next boundary and pass the difference to ToHourMinSecString. The offset is one
 * value shared by all callers, so changing it shifts later results of NowTime and GetTime. Weeks
 * start on Monday, and the week methods find their edges by comparing week numbers day by day.
 */
#include "core/TimeHelper.h"

#include <cmath>

#include "core/NumberText.h"
#include "core/ui/UiText.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"

namespace Game {

namespace {

using eng::DateTime;
using eng::TimeSpan;

// Holds until SetTimeZoneUtcOffset or a valid text given to ApplyUtcOffsetText replaces it.
int g_utcOffsetHours = 8;

DateTime Plain(std::int64_t ticks) {
    return DateTime{ticks, DateTime::Kind::Unspecified};
}

DateTime MidnightOf(std::int64_t dayNumber) {
    return Plain(dayNumber * TimeSpan::TicksPerDay);
}

// Day number of the Monday that starts week 1 of the year: the Monday on or before 4 January.
std::int64_t Week1Start(int year) {
    const auto jan4 = DateTime::FromYMDHMS(year, 1, 4);
    if (!jan4) {
        return 0;
    }
    const std::int64_t day = jan4->ticks / TimeSpan::TicksPerDay;
    // Turns a weekday counted from Sunday as 0 into days since Monday. 4 January 2022 was a
    // Tuesday, so this is 1 and week 1 starts on 3 January.
    const int fromMonday = (jan4->DayOfWeek() + 6) % 7;
    return day - fromMonday;
}

// Late December stays in its own year: 31 December 2024 is week 53, although 1 January 2025 is
// week 1. The number can therefore change in the middle of a week.
int WeekNumber(std::int64_t dayNumber, int year) {
    const std::int64_t start = Week1Start(year);
    if (dayNumber >= start || year <= 1) {
        return static_cast<int>((dayNumber - start) / 7 + 1);
    }
    // Early January days belong to the last week of the previous year.
    const auto jan1 = DateTime::FromYMDHMS(year, 1, 1);
    const std::int64_t dec31 = jan1 ? jan1->ticks / TimeSpan::TicksPerDay - 1 : dayNumber;
    // 31 December never lies before week 1 of its own year, so one further call is enough. 1
    // January 2021 takes the number of 31 December 2020, which is 53.
    return WeekNumber(dec31, year - 1);
}

TimeSpan DeviceLocalOffset() {
    const auto& clock = eng::CurrentClock();
    const std::int64_t diff = clock.LocalNow().ticks - clock.UtcNow().ticks;
    // The two clock readings may lie a moment apart; rounding to whole minutes removes that gap
    // and still keeps offsets such as 5 hours 30 minutes.
    const std::int64_t minutes = static_cast<std::int64_t>(
        std::llround(static_cast<double>(diff) / static_cast<double>(TimeSpan::TicksPerMinute)));
    return TimeSpan{minutes * TimeSpan::TicksPerMinute};
}

} // namespace

int TimeHelper::TimeZoneUtcOffset() {
    return g_utcOffsetHours;
}

void TimeHelper::SetTimeZoneUtcOffset(int hours) {
    g_utcOffsetHours = hours;
}

// A text that is not a number or lies outside the allowed range changes nothing and returns false.
bool TimeHelper::ApplyUtcOffsetText(std::string_view text) {
    const auto hours = NumberText::TryParseInt(text);
    if (!hours || *hours < -MaxUtcOffsetHours || *hours > MaxUtcOffsetHours) {
        eng::log::Warning("TimeHelper: ignoring {} \"{}\"; the offset stays {}", TimeZoneUtcOffsetKey, text,
                          g_utcOffsetHours);
        return false;
    }
    g_utcOffsetHours = *hours;
    return true;
}

DateTime TimeHelper::NowTime() {
    const DateTime utc = eng::CurrentClock().UtcNow();
    return Plain(utc.ticks).AddHours(g_utcOffsetHours);
}

DateTime TimeHelper::NowTime0000() {
    return FormatTo0000(NowTime());
}

DateTime TimeHelper::NowTime2359() {
    return FormatTo2359(NowTime());
}

DateTime TimeHelper::FormatTo0000(DateTime inTime) {
    return Plain(inTime.Date().ticks);
}

DateTime TimeHelper::FormatTo2359(DateTime inTime) {
    return Plain(inTime.Date().ticks + TimeSpan::FromHMS(23, 59, 59).ticks);
}

// Reads `inTime` as the device's local time, goes back to UTC and then adds the game offset. On a
// device at UTC+9 with the offset at 8, 10:00 becomes 09:00.
DateTime TimeHelper::GetTime(DateTime inTime) {
    const DateTime utc = Plain(inTime.ticks) - DeviceLocalOffset();
    return Plain(utc.ticks).AddHours(g_utcOffsetHours);
}

std::string TimeHelper::GetDayString(DateTime inTime) {
    return std::to_string(inTime.Year()) + "/" + std::to_string(inTime.Month()) + "/" + std::to_string(inTime.Day());
}

std::int64_t TimeHelper::GetDays(DateTime inTime) {
    return inTime.ticks / TimeSpan::TicksPerDay;
}

int TimeHelper::GetMin(DateTime inTime) {
    return inTime.Minute();
}

int TimeHelper::GetWeekOfYear(DateTime inTime) {
    return WeekNumber(GetDays(inTime), inTime.Year());
}

std::string TimeHelper::GetYearMonthString(DateTime inTime) {
    return inTime.ToString(YearMonthKey);
}

DateTime TimeHelper::NextMonthFirstDay(DateTime /*inTime*/) {
    const DateTime now = NowTime();
    const auto first = DateTime::FromYMDHMS(now.Year(), now.Month(), 1);
    return first ? Plain(first->AddMonths(1).ticks) : FormatTo0000(now);
}

// The result is in UTC; the game offset is not added. Fractions are rounded to whole milliseconds,
// and NaN or infinity gives the epoch itself.
DateTime TimeHelper::ConvertFromUnixTimestamp(double timestamp) {
    if (!std::isfinite(timestamp)) {
        return Plain(DateTime::UnixEpochTicks);
    }
    return Plain(DateTime::UnixEpochTicks).AddMilliseconds(std::round(timestamp * 1000.0));
}

double TimeHelper::ConvertToUnixTimestamp(DateTime date) {
    const std::int64_t ticks = date.ticks - DateTime::UnixEpochTicks;
    std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // Integer division cuts towards zero, so times before the epoch need one step down: half a
    // second before it gives -1, not 0.
    if (ticks % TimeSpan::TicksPerSecond < 0) {
        --seconds;
    }
    return static_cast<double>(seconds);
}

std::int64_t TimeHelper::GetHourFromStartDate(DateTime date) {
    const std::int64_t start = DateTime::FromYMDHMS(2000, 1, 1)->ticks;
    const std::int64_t ticks = date.ticks - start;
    std::int64_t hours = ticks / TimeSpan::TicksPerHour;
    if (ticks % TimeSpan::TicksPerHour < 0) {
        --hours;
    }
    return hours;
}

std::string TimeHelper::ToHourMinSecString(int inSeconds) {
    return ToHourMinSecString(TimeSpan::FromSeconds(inSeconds));
}

// Picks the shortest form that fits: 125 seconds give "02:05", while 3661 seconds use the text
// with hours.
std::string TimeHelper::ToHourMinSecString(TimeSpan inTimeSpan) {
    if (inTimeSpan.Days() >= 1) {
        return UiText::GetFormat("UI_Time3", inTimeSpan.Days(), inTimeSpan.Hours(), inTimeSpan.Minutes(),
                                 inTimeSpan.Seconds());
    }
    if (inTimeSpan.Hours() >= 1) {
        return UiText::GetFormat("UI_Time4", inTimeSpan.Hours(), inTimeSpan.Minutes(), inTimeSpan.Seconds());
    }
    return TextFormat::TryFormatWith("{0:D2}:{1:D2}", inTimeSpan.Minutes(), inTimeSpan.Seconds()).value_or("00:00");
}

std::string TimeHelper::GetTimeStringToNextHour() {
    const DateTime now = NowTime();
    // On the exact hour this is the following one, so a full hour is shown and not zero.
    const DateTime next = Plain(now.ticks - now.ticks % TimeSpan::TicksPerHour + TimeSpan::TicksPerHour);
    return ToHourMinSecString(next - now);
}

std::string TimeHelper::GetTimeStringToNextPVPEnterItemHour() {
    const DateTime now = NowTime();
    DateTime candidate = FormatTo0000(now);
    // At most 24 / PVPEnterItemHour steps: the day's last candidate plus one reaches the next midnight.
    while (candidate < now) {
        candidate = candidate.AddHours(PVPEnterItemHour);
    }
    return ToHourMinSecString(candidate - now);
}

std::string TimeHelper::GetTimeStringToNextDay() {
    const DateTime now = NowTime();
    return ToHourMinSecString(FormatTo0000(now).AddDays(1) - now);
}

std::string TimeHelper::GetTimeStringToNextWeek() {
    const DateTime now = NowTime();
    const int week = GetWeekOfYear(now);
    std::int64_t day = GetDays(now);
    // A week number changes at the latest on the next Monday.
    for (int i = 0; i < 8; ++i) {
        ++day;
        // Stops at the first midnight with another week number, which at the turn of the year can
        // be 1 January and not a Monday.
        if (GetWeekOfYear(MidnightOf(day)) != week) {
            break;
        }
    }
    return ToHourMinSecString(MidnightOf(day) - now);
}

std::string TimeHelper::GetTimeStringToLastWeek(DateTime inInfo) {
    if (inInfo.Year() <= 1999) {
        return {};
    }
    const int week = GetWeekOfYear(inInfo);
    std::int64_t day = GetDays(inInfo);
    // Walks back to the first day with the same week number; the text is then the time passed
    // since that day's midnight. At exactly that midnight the result is empty.
    for (int i = 0; i < 7 && day > 0 && GetWeekOfYear(MidnightOf(day - 1)) == week; ++i) {
        --day;
    }
    const TimeSpan span = inInfo - MidnightOf(day);
    if (span <= TimeSpan::Zero) {
        return {};
    }
    return ToHourMinSecString(span);
}

std::string TimeHelper::GetTimeStringTo(DateTime theNextTime) {
    std::string text = ToHourMinSecString(theNextTime - NowTime());
    // A past time falls through to the minutes and seconds form, where five minutes ago reads
    // "-05:00". The texts UI_Time3 and UI_Time4 must hold no '-' of their own, or a time still
    // ahead would show as "00:00".
    if (text.find('-') != std::string::npos) {
        return "00:00";
    }
    return text;
}

bool TimeHelper::isAfternoon(DateTime inTime) {
    return inTime.Hour() >= 12;
}

bool TimeHelper::isTimeOut(DateTime inTime) {
    return ToHourMinSecString(inTime - NowTime()).find('-') != std::string::npos;
}

} // namespace Game
