#pragma once

#include "engine/base/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A calendar date and time: 100 ns ticks since 0001-01-01 00:00:00 in the proleptic Gregorian calendar,
// valid up to 9999-12-31 23:59:59.9999999. `kind` says whether the ticks are UTC, device-local or unstated;
// comparisons and differences look at the ticks only.
//
// Operations never throw: arithmetic that leaves the valid range saturates at MinValue / MaxValue, and
// invalid dates or texts come back as std::nullopt.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks at 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;

    // A validated date and time (month 1-12, day within the month, hour 0-23, minute and second 0-59,
    // millisecond 0-999, year 1-9999).
    static std::optional<DateTime> FromYMDHMS(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, int millisecond = 0, Kind kind = Kind::Unspecified);
    static bool IsLeapYear(int year);
    // Days in the month, or 0 for an invalid year or month.
    static int DaysInMonth(int year, int month);

    // The system clock, bypassing any injected game clock: only clock implementations should call these.
    static DateTime SystemUtcNow();
    static DateTime SystemLocalNow();

    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // Seconds / milliseconds since the unix epoch, the ticks read as UTC whatever the kind (floor division,
    // so times before 1970 give negative values).
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    // Conversions with an explicit offset of local time from UTC (local = UTC + offset). Converting a value
    // already of the target kind returns it unchanged; Unspecified counts as the source kind.
    DateTime ToUniversal(TimeSpan localOffset) const;
    DateTime ToLocal(TimeSpan localOffset) const;
    // The same, with the offset of the process's time zone at that moment (daylight saving included).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The process time zone's offset from UTC at the given UTC moment (0 if the zone cannot be read).
    static TimeSpan LocalZoneOffset(DateTime utc);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    // 1 for 1 January.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return {ticks - ticks % TimeSpan::TicksPerDay, kind}; }
    TimeSpan TimeOfDay() const { return TimeSpan{ticks % TimeSpan::TicksPerDay}; }

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t value) const { return Add(TimeSpan{value}); }
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
    // Calendar months; the day is clamped to the last day of the target month (31 Jan + 1 month = 28/29 Feb).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Custom patterns, culture-invariant:
    //   yyyy year (at least 4 digits; yyy at least 3), yy two-digit year, y year mod 100 without padding;
    //   MM / M month with / without padding, MMM "Jan", MMMM "January";
    //   dd / d day of month, ddd "Sun", dddd "Sunday";
    //   HH / H 24-hour clock, hh / h 12-hour clock, mm / m minutes, ss / s seconds;
    //   f to fffffff fractions of a second, tt "AM"/"PM", t "A"/"P";
    //   'text' or "text" literal, \c the character c, % before a single letter is ignored;
    //   anything else is copied as is.
    std::string ToString(std::string_view pattern) const;
    // "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    // Parses text that matches pattern exactly (same letters as ToString). Single-letter numeric fields take
    // one or two digits, doubled ones exactly two, yyyy exactly four, f.. exactly as many as letters; yy maps
    // 00-49 to 2000-2049 and 50-99 to 1950-1999; letters are case-insensitive for names and AM/PM. Fields the
    // pattern lacks default to 0001-01-01 00:00:00. Returns nullopt on any mismatch or invalid date.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              Kind kind = Kind::Unspecified);
    // Lenient parse of the usual table and log forms: surrounding blanks ignored, then "y/M/d H:m:s",
    // "y-M-d H:m:s", "y-M-dTH:m:s" (seconds may carry a fraction of 1 to 7 digits), the same with H:m or no
    // time, and "yyyyMMddHHmmss" / "yyyyMMdd".
    static std::optional<DateTime> Parse(std::string_view text, Kind kind = Kind::Unspecified);

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks <=> b.ticks;
    }
};

inline constexpr DateTime DateTime::MinValue{0, DateTime::Kind::Unspecified};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTime::Kind::Unspecified};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTime::Kind::Utc};

inline DateTime operator+(DateTime a, TimeSpan b) {
    return a.Add(b);
}
inline DateTime operator-(DateTime a, TimeSpan b) {
    return a.Add(-b);
}
inline TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan{a.ticks - b.ticks};
}
inline DateTime& operator+=(DateTime& a, TimeSpan b) {
    return a = a.Add(b);
}
inline DateTime& operator-=(DateTime& a, TimeSpan b) {
    return a = a.Add(-b);
}

} // namespace eng
