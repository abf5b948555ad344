#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace Game {

// The game clock and the calendar rules that time-limited features share. The game clock is the device's UTC
// time (read from the engine's injectable clock) plus the server's offset in whole hours, so it shows the
// server's wall time; days begin at 00:00 of that clock and weeks begin on Monday. All members are static and
// belong to the main thread. Times made here carry no time zone (kind Unspecified).
class TimeHelper {
public:
    // Member of a server reply carrying the server's time.
    static constexpr std::string_view ServerUtcTimestampKey = "Utc";
    // Member of the login reply with the server's offset from UTC in whole hours.
    static constexpr std::string_view TimeZoneUtcOffsetKey = "UtcOffset";
    static constexpr std::string_view YearMonthKey = "yyyyMM";
    // Period in hours of the entry-item timer of the player-versus-player modes.
    static constexpr int PVPEnterItemHour = 6;
    // First day of a week (0 = Sunday ... 6 = Saturday): Monday.
    static constexpr int FirstDayOfWeek = 1;
    // Offsets outside this many hours either way are refused.
    static constexpr int MaxUtcOffsetHours = 24;

    // The server's offset from UTC in whole hours: 8 until a login reply says otherwise, kept across logouts.
    static int TimeZoneUtcOffset();
    static void SetTimeZoneUtcOffset(int hours);
    // Applies the text of a login reply's "UtcOffset" member: a decimal integer (blanks and a sign allowed)
    // within MaxUtcOffsetHours becomes the offset; anything else is logged and leaves the offset as it was.
    // Returns whether the offset was taken.
    static bool ApplyUtcOffsetText(std::string_view text);

    // Device UTC plus the offset.
    static eng::DateTime NowTime();
    // The start of the game clock's current day.
    static eng::DateTime NowTime0000();
    static eng::DateTime NowTime2359();
    static eng::DateTime FormatTo0000(eng::DateTime inTime);
    static eng::DateTime FormatTo2359(eng::DateTime inTime);
    // inTime read as a time of the device's local clock, converted to UTC, plus the offset. The device's
    // current offset from UTC (its local minus UTC reading, to the minute) is used.
    static eng::DateTime GetTime(eng::DateTime inTime);
    // "2024/3/7": year, month and day without leading zeros.
    static std::string GetDayString(eng::DateTime inTime);
    // Whole days since 0001-01-01: two times are on the same day exactly when their day numbers are equal.
    static std::int64_t GetDays(eng::DateTime inTime);
    // Whole days since an account was created (an account under 24 hours old has 0).
    static int DaysSinceCreation(eng::DateTime createTime, eng::DateTime now) { return (now - createTime).Days(); }
    static int GetMin(eng::DateTime inTime);
    // The week number under the first-four-day rule with weeks from Monday. January days before week 1 take the
    // previous year's last number; December days keep the number of their own year (52 or 53), so a week can be
    // split at the new year (29-31 Dec 2025 are week 53, 1-4 Jan 2026 week 1).
    static int GetWeekOfYear(eng::DateTime inTime);
    static std::string GetYearMonthString(eng::DateTime inTime);
    // The first day of the month after the game clock's current month, at 00:00 (the argument is not used).
    static eng::DateTime NextMonthFirstDay(eng::DateTime inTime = {});

    // 1970-01-01 00:00:00 plus the seconds, rounded to whole milliseconds.
    static eng::DateTime ConvertFromUnixTimestamp(double timestamp);
    // Whole seconds (floor) from 1970-01-01 00:00:00 to the date taken as it is.
    static double ConvertToUnixTimestamp(eng::DateTime date);
    // Whole hours (floor) from 2000-01-01 00:00:00 to the date.
    static std::int64_t GetHourFromStartDate(eng::DateTime date);

    // Countdown texts: one day or more gives "UI_Time3" filled with days, hours, minutes, seconds; one hour or
    // more gives "UI_Time4" with hours, minutes, seconds; anything shorter, and every negative span, gives
    // minutes and seconds as "{0:D2}:{1:D2}" (05:07; -01:-30 for minus 90 seconds). A negative span of whole
    // hours therefore reads "00:00": only its minute and second components are shown.
    static std::string ToHourMinSecString(int inSeconds);
    static std::string ToHourMinSecString(eng::TimeSpan inTimeSpan);

    // Countdowns from now to the next full hour, the next entry-item time (00:00, 06:00, 12:00, 18:00), the
    // next 00:00 and the start of the next week (the first midnight whose week number differs from now's).
    static std::string GetTimeStringToNextHour();
    static std::string GetTimeStringToNextPVPEnterItemHour();
    static std::string GetTimeStringToNextDay();
    static std::string GetTimeStringToNextWeek();
    // The time from the start of inInfo's week (the earliest midnight before it with the same week number) to
    // inInfo; empty for years up to 1999 and when the span is zero.
    static std::string GetTimeStringToLastWeek(eng::DateTime inInfo);
    // The countdown to theNextTime; "00:00" once it has passed (its text carries a minus sign).
    static std::string GetTimeStringTo(eng::DateTime theNextTime);
    static bool isAfternoon(eng::DateTime inTime);
    // Whether the countdown text to inTime carries a minus sign.
    static bool isTimeOut(eng::DateTime inTime);
};

} // namespace Game
