/*
 * Converts between a count of 100 ns ticks and calendar fields, time zones, Unix times and text.
 * Calendar work goes through a pair of day-number functions counted from 1970, shifted by a
 * constant to the tick origin in year 1. Arithmetic that may leave the valid range passes through
 * one clamping helper, after checks that keep the 64-bit sums from overflowing. Formatting and
 * parsing share one tokenizer, so a pattern is split the same way in both directions. The lenient
 * parser tries a list of fixed patterns with the exact one.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <vector>

namespace eng {
namespace {

// Shifts between day numbers counted from 1970 and those counted from 0001-01-01; 719,162 days of
// ticks are exactly UnixEpochTicks.
constexpr std::int64_t kDaysFrom0001To1970 = 719'162;
constexpr std::int64_t kMaxDays = DateTime::MaxTicks / TimeSpan::TicksPerDay;

constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
// Sunday comes first to match the numbering of DayOfWeek, which indexes this table and is compared
// with the positions ReadName finds in it.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

struct Civil {
    int year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (the era-based algorithm: 400-year cycles of 146097 days,
// with the year starting in March so that the leap day falls last).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as the last months of the previous year: 1970-01-01 is worked out
    // as day 306 of the year that began in March 1969.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 0 for March, 31 for
    // April, 61 for May.
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil. For day 0 it finds era 4, day 135080 of the era, year 369 of the
// era and day 306 of the year, which is 1970-01-01.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365; without these corrections the quotient would
    // run a year ahead near the end of a year late in the cycle.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Expects ticks of 0 or more: the division truncates toward zero, so negative ticks would land on
// the wrong day.
Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysFrom0001To1970);
}

// Rounds toward minus infinity, where plain division rounds toward zero: -5,000,000 ticks over
// 10,000,000 per second gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Clamps a sum that has already been computed, so callers must make sure that the sum itself fits
// in 64 bits.
DateTime Saturated(std::int64_t ticks, DateTime::Kind kind) {
    if (ticks < 0) {
        return {0, kind};
    }
    if (ticks > DateTime::MaxTicks) {
        return {DateTime::MaxTicks, kind};
    }
    return {ticks, kind};
}

// One unit of a custom pattern: a run of one field letter, or literal text.
struct Token {
    char letter = 0; // 0 for a literal
    int count = 0;
    std::string literal;
};

// Case matters: the capital T of "yyyy-M-dTH:m:s" is not a field letter and is therefore plain
// text, while a small t is the AM/PM field.
bool IsFieldLetter(char c) {
    switch (c) {
    case 'y':
    case 'M':
    case 'd':
    case 'H':
    case 'h':
    case 'm':
    case 's':
    case 'f':
    case 't':
        return true;
    default:
        return false;
    }
}

// Splits a pattern wherever the letter changes, so "yyyyMMdd" becomes runs of 4, 2 and 2 without
// separators. Neighbouring literal pieces, quoted or not, are merged into one token.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    auto addLiteral = [&tokens](std::string_view text) {
        if (tokens.empty() || tokens.back().letter != 0) {
            tokens.push_back(Token{});
        }
        tokens.back().literal.append(text);
    };
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (IsFieldLetter(c)) {
            std::size_t end = i;
            while (end < pattern.size() && pattern[end] == c) {
                ++end;
            }
            tokens.push_back(Token{c, static_cast<int>(end - i), {}});
            i = end;
        } else if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            // A quote that is never closed takes the rest of the pattern as literal text. Inside
            // quotes a backslash is an ordinary character.
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            addLiteral(pattern.substr(i + 1, end - i - 1));
            // The backslash makes the next character literal; as the last character of the pattern
            // it has nothing to escape and is copied itself.
            i = end + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            addLiteral(pattern.substr(i + 1, 1));
            i += 2;
        } else if (c == '%') {
            ++i;
        } else {
            addLiteral(pattern.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

// Pads but never cuts: 5 with two digits gives "05", 2024 with three stays "2024". The sign is not
// counted among the digits.
void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) {
        out.push_back('-');
    }
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out.append(digits);
}

// Folds only A to Z and ignores the process locale, so names parse the same on every machine.
char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (ToLowerAscii(text[i]) != ToLowerAscii(prefix[i])) {
            return false;
        }
    }
    return true;
}

// Reads between minDigits and maxDigits decimal digits (greedy) from text at pos.
std::optional<int> ReadDigits(std::string_view text, std::size_t& pos, int minDigits, int maxDigits) {
    maxDigits = std::min(maxDigits, 9); // keeps the value within int
    int value = 0;
    int digits = 0;
    while (digits < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits < minDigits) {
        return std::nullopt;
    }
    return value;
}

// Index of the name at pos (full names, or their first three letters when abbreviated), advancing pos.
template <std::size_t N>
std::optional<int> ReadName(std::string_view text, std::size_t& pos, const std::array<const char*, N>& names,
                            bool abbreviated) {
    // The first match can be taken because no name in either table, full or cut to three letters,
    // is the start of another. An abbreviated read of "January" takes "Jan" and leaves "uary" for
    // the next token.
    for (std::size_t i = 0; i < N; ++i) {
        std::string_view name = names[i];
        if (abbreviated) {
            name = name.substr(0, 3);
        }
        if (StartsWithNoCase(text.substr(pos), name)) {
            pos += name.size();
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<DateTime> DateTime::FromYMDHMS(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond, Kind kind) {
    // Year and month are tested before the day, so DaysInMonth sees valid values. A second of 60
    // is refused, so leap seconds cannot be represented.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysFrom0001To1970;
    const std::int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                               minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                               millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime{ticks, kind};
}

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

DateTime DateTime::SystemUtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The clock's own tick length depends on the platform; the ratio of 1 to 10,000,000 converts
    // it to 100 ns units.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
    return Saturated(UnixEpochTicks + ticks, Kind::Utc);
}

DateTime DateTime::SystemLocalNow() {
    return SystemUtcNow().ToLocalTime();
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The limit is tested before multiplying, so the product cannot overflow. Counts beyond it lie
    // outside the calendar in either direction, so they go straight to the matching end; closer
    // ones are left to Saturated.
    constexpr std::int64_t kLimit = MaxTicks / TimeSpan::TicksPerSecond;
    if (seconds > kLimit || seconds < -kLimit) {
        return seconds > 0 ? DateTime{MaxTicks, Kind::Utc} : DateTime{0, Kind::Utc};
    }
    return Saturated(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, Kind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t kLimit = MaxTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds > kLimit || milliseconds < -kLimit) {
        return milliseconds > 0 ? DateTime{MaxTicks, Kind::Utc} : DateTime{0, Kind::Utc};
    }
    return Saturated(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, Kind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return FloorDiv(ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return FloorDiv(ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::ToUniversal(TimeSpan localOffset) const {
    if (kind == Kind::Utc) {
        return *this;
    }
    // An offset of +2 hours turns 14:00 local into 12:00 UTC. An Unspecified value is taken as
    // local here, but as UTC in ToLocal.
    return Saturated(ticks - localOffset.ticks, Kind::Utc);
}

DateTime DateTime::ToLocal(TimeSpan localOffset) const {
    if (kind == Kind::Local) {
        return *this;
    }
    return Saturated(ticks + localOffset.ticks, Kind::Local);
}

// Looks at the ticks only and ignores the kind; ToUniversalTime relies on this when it asks with a
// guessed moment.
TimeSpan DateTime::LocalZoneOffset(DateTime utc) {
    const std::time_t seconds = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    // localtime_r fills the caller's own struct, so threads do not share a result buffer.
    // tm_gmtoff is the offset in seconds, positive east of UTC.
    if (localtime_r(&seconds, &local) == nullptr) {
        return TimeSpan::Zero;
    }
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == Kind::Utc) {
        return *this;
    }
    // The offset belongs to the UTC moment, which is not known yet: guess from the local ticks read as UTC,
    // then correct once (enough for any zone whose offset changes at most once within a day).
    const TimeSpan guess = LocalZoneOffset(DateTime{ticks, Kind::Utc});
    // Take a zone going from +1 to +2 hours at 01:00 UTC, and 01:30 local that day. The guess
    // reads 01:30 as UTC and gets +2; the second look, at 23:30 UTC the day before, gets +1, and
    // the result is 00:30 UTC.
    const TimeSpan offset = LocalZoneOffset(Saturated(ticks - guess.ticks, Kind::Utc));
    return ToUniversal(offset);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == Kind::Local) {
        return *this;
    }
    return ToLocal(LocalZoneOffset(*this));
}

int DateTime::Year() const {
    return CivilOf(ticks).year;
}
int DateTime::Month() const {
    return CivilOf(ticks).month;
}
int DateTime::Day() const {
    return CivilOf(ticks).day;
}

// Subtracts the day number of 1 January of the same year and adds one, so 1 February gives 32.
int DateTime::DayOfYear() const {
    const std::int64_t days = ticks / TimeSpan::TicksPerDay;
    const std::int64_t firstOfYear = DaysFromCivil(Year(), 1, 1) + kDaysFrom0001To1970;
    return static_cast<int>(days - firstOfYear + 1);
}

DateTime DateTime::Add(TimeSpan span) const {
    // A span longer than the whole calendar must end at one of its limits. Testing it first keeps
    // the sum below within 64 bits, so Saturated sees a true value.
    if (span.ticks > MaxTicks) {
        return {MaxTicks, kind};
    }
    if (span.ticks < -MaxTicks) {
        return {0, kind};
    }
    return Saturated(ticks + span.ticks, kind);
}

// Counts months as one running number. 31 January 2024 plus one month is 24288 + 1 = 24289, which
// splits into year 2024 and remainder 1, February; the day becomes 29. Because of this clamp,
// going forward and back again need not return the starting day.
DateTime DateTime::AddMonths(int months) const {
    const Civil civil = CivilOf(ticks);
    const std::int64_t monthIndex = static_cast<std::int64_t>(civil.year) * 12 + (civil.month - 1) + months;
    // Floor division keeps the remainder between 0 and 11 even for a negative index, so the year
    // test below is reliable.
    const std::int64_t year = FloorDiv(monthIndex, 12);
    if (year < 1) {
        return {0, kind};
    }
    if (year > 9999) {
        return {MaxTicks, kind};
    }
    const int month = static_cast<int>(monthIndex - year * 12) + 1;
    const int day = std::min(civil.day, DaysInMonth(static_cast<int>(year), month));
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysFrom0001To1970;
    // The time of day is carried over from the original ticks; only the results clamped to a limit
    // lose it.
    return {days * TimeSpan::TicksPerDay + ticks % TimeSpan::TicksPerDay, kind};
}

// Splits the date into its calendar fields once and reuses them for every token, whereas Year,
// Month and Day each repeat that work.
std::string DateTime::ToString(std::string_view pattern) const {
    const Civil civil = CivilOf(ticks);
    const int hour = Hour();
    std::string out;
    for (const Token& token : Tokenize(pattern)) {
        const int n = token.count;
        switch (token.letter) {
        case 0:
            out.append(token.literal);
            break;
        case 'y':
            if (n <= 2) {
                // "yy" writes 2005 as "05" and "y" writes it as "5"; the century is lost, and
                // ParseExact has to assume one.
                AppendNumber(out, civil.year % 100, n);
            } else {
                AppendNumber(out, civil.year, n);
            }
            break;
        case 'M':
            if (n <= 2) {
                AppendNumber(out, civil.month, n);
            } else {
                const std::string_view name = kMonthNames[static_cast<std::size_t>(civil.month - 1)];
                out.append(n == 3 ? name.substr(0, 3) : name);
            }
            break;
        case 'd':
            if (n <= 2) {
                AppendNumber(out, civil.day, n);
            } else {
                const std::string_view name = kDayNames[static_cast<std::size_t>(DayOfWeek())];
                out.append(n == 3 ? name.substr(0, 3) : name);
            }
            break;
        case 'H':
            AppendNumber(out, hour, std::min(n, 2));
            break;
        case 'h':
            // Hours 0 and 12 both show as 12, and 13 shows as 1, so the text is ambiguous unless
            // the pattern also has a t field.
            AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2));
            break;
        case 'm':
            AppendNumber(out, Minute(), std::min(n, 2));
            break;
        case 's':
            AppendNumber(out, Second(), std::min(n, 2));
            break;
        case 'f': {
            const int digits = std::min(n, 7);
            std::int64_t fraction = ticks % TimeSpan::TicksPerSecond;
            // Digits beyond the requested ones are cut off, not rounded: 1,234,567 ticks with
            // "fff" gives "123". Rounding could carry into seconds that were already written.
            for (int i = digits; i < 7; ++i) {
                fraction /= 10;
            }
            AppendNumber(out, fraction, digits);
            break;
        }
        case 't':
            out.append(n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM"));
            break;
        default:
            break;
        }
    }
    return out;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

// Walks tokens and text side by side, collecting fields in whatever order the pattern has them.
// The date is checked only at the end, because a day cannot be judged before its month and year
// are known. If a field occurs twice, the later value wins.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, Kind kind) {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    // Empty means the pattern had no AM/PM field, which differs from false, meaning AM.
    std::optional<bool> pm;
    std::optional<int> dayOfWeek;
    bool twelveHour = false;
    std::size_t pos = 0;
    for (const Token& token : Tokenize(pattern)) {
        const int n = token.count;
        std::optional<int> value;
        switch (token.letter) {
        case 0:
            // Literals must match exactly, including case. Text that ends early gives a shorter
            // piece and so fails here too.
            if (text.substr(pos, token.literal.size()) != token.literal) {
                return std::nullopt;
            }
            pos += token.literal.size();
            // Continues with the next token, skipping the check after the switch that a field
            // value was read.
            continue;
        case 'y':
            if (n <= 2) {
                value = ReadDigits(text, pos, n, 2);
                if (value) {
                    year = *value < 50 ? 2000 + *value : 1900 + *value;
                }
            } else {
                // "yyy" takes three or four digits, longer runs exactly as many as there are
                // letters; the range of the year is left to FromYMDHMS.
                value = ReadDigits(text, pos, n, n == 3 ? 4 : n);
                if (value) {
                    year = *value;
                }
            }
            break;
        case 'M':
            value = n <= 2 ? ReadDigits(text, pos, n, 2) : ReadName(text, pos, kMonthNames, n == 3);
            if (value) {
                // ReadName returns a position counted from 0, while months count from 1.
                month = n <= 2 ? *value : *value + 1;
            }
            break;
        case 'd':
            if (n <= 2) {
                value = ReadDigits(text, pos, n, 2);
                if (value) {
                    day = *value;
                }
            } else {
                value = ReadName(text, pos, kDayNames, n == 3);
                dayOfWeek = value;
            }
            break;
        case 'H':
        case 'h':
        case 'm':
        case 's':
            value = ReadDigits(text, pos, std::min(n, 2), 2);
            if (value) {
                if (token.letter == 'm') {
                    minute = *value;
                } else if (token.letter == 's') {
                    second = *value;
                } else {
                    hour = *value;
                    twelveHour = token.letter == 'h';
                }
            }
            break;
        case 'f':
            if (n > 7) {
                return std::nullopt;
            }
            value = ReadDigits(text, pos, n, n);
            if (value) {
                fraction = *value;
                // Scales the digits to ticks: "25" read with "ff" becomes 2,500,000, a quarter of
                // a second.
                for (int i = n; i < 7; ++i) {
                    fraction *= 10;
                }
            }
            break;
        case 't': {
            const std::string_view am = n == 1 ? "A" : "AM";
            const std::string_view pmText = n == 1 ? "P" : "PM";
            if (StartsWithNoCase(text.substr(pos), am)) {
                pm = false;
                pos += am.size();
                // The value only records that something matched; the meaning is in pm.
                value = 0;
            } else if (StartsWithNoCase(text.substr(pos), pmText)) {
                pm = true;
                pos += pmText.size();
                value = 1;
            }
            break;
        }
        default:
            break;
        }
        if (!value) {
            return std::nullopt;
        }
    }
    // Every character must be used up. Parse depends on this to tell its patterns apart.
    if (pos != text.size()) {
        return std::nullopt;
    }
    // An hour read with h must be 1 to 12. Without an AM/PM field it is then kept as read, so 3
    // means 03:00.
    if (twelveHour && (hour < 1 || hour > 12)) {
        return std::nullopt;
    }
    if (pm) {
        if (hour > 12) {
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
        // 12 and 3 PM gives 15.
        hour = hour % 12 + (*pm ? 12 : 0);
    }
    std::optional<DateTime> result = FromYMDHMS(year, month, day, hour, minute, second, 0, kind);
    // A weekday name does not choose the date, it only has to agree with it. If the pattern has no
    // date fields, it is compared with 0001-01-01, a Monday.
    if (!result || (dayOfWeek && result->DayOfWeek() != *dayOfWeek)) {
        return std::nullopt;
    }
    // FromYMDHMS takes only milliseconds, so the finer fraction is added afterwards. It is less
    // than a second, so even the last second of 9999 stays within MaxTicks.
    result->ticks += fraction;
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, Kind kind) {
    // Single-letter fields accept one or two digits, so "2024-1-5" and "2024-01-05" share a
    // pattern. A text without seconds fails the longer forms and falls through to a shorter one.
    constexpr std::array<std::string_view, 11> kPatterns = {
        "yyyy/M/d H:m:s", "yyyy-M-d H:m:s", "yyyy-M-dTH:m:s", "yyyy/M/d H:m", "yyyy-M-d H:m", "yyyy-M-dTH:m",
        "yyyy/M/d",       "yyyy-M-d",       "yyyyMMddHHmmss", "yyyyMMdd",     "yyyy.M.d"};
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    std::string_view trimmed = text.substr(first, last - first + 1);
    // A fraction of a second (1 to 7 digits) after the seconds.
    std::int64_t fraction = 0;
    const std::size_t dot = trimmed.rfind('.');
    // A dot starts a fraction only if a colon comes before it. In "2024.1.5" there is no colon,
    // find returns npos, and the dots stay for the "yyyy.M.d" pattern.
    if (dot != std::string_view::npos && trimmed.find(':') < dot) {
        const std::string_view digits = trimmed.substr(dot + 1);
        if (digits.empty() || digits.size() > 7 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        // Always runs seven times, filling missing digits with zeros, so ".5" becomes 5,000,000
        // ticks and ".123" becomes 1,230,000.
        for (std::size_t i = 0; i < 7; ++i) {
            fraction = fraction * 10 + (i < digits.size() ? digits[i] - '0' : 0);
        }
        trimmed = trimmed.substr(0, dot);
    }
    for (const std::string_view pattern : kPatterns) {
        if (auto result = ParseExact(trimmed, pattern, kind)) {
            result->ticks += fraction;
            return result;
        }
    }
    return std::nullopt;
}

} // namespace eng
