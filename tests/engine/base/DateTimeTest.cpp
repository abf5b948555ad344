/*
 * Checks calendar dates, time spans and their text forms, all of which rest on a count of 100 ns
 * ticks. Expected dates are mostly built with Make, and tables of cases cover field validation,
 * formatting and parsing. Results that leave the range stop at the nearest end, while impossible
 * dates and text that does not match give an empty optional. The tests of local time set the
 * process time zone themselves, so they do not depend on the machine.
 */
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpanText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace eng {
namespace {

// Invalid fields fail the running test, but a default DateTime is still returned, so the caller
// goes on without reading an empty optional.
DateTime Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    const std::optional<DateTime> value = DateTime::FromYMDHMS(y, mo, d, h, mi, s, ms);
    EXPECT_TRUE(value.has_value()) << y << "-" << mo << "-" << d;
    return value.value_or(DateTime{});
}

struct FieldsCase {
    int year, month, day, hour, minute, second, millisecond;
    bool valid;
};

class FromFieldsTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(FromFieldsTest, AcceptsOnlyRealCalendarDates) {
    const FieldsCase& c = GetParam();
    const auto value = DateTime::FromYMDHMS(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
    // An assertion that ends the test, because the checks below read through the optional.
    ASSERT_EQ(value.has_value(), c.valid);
    if (c.valid) {
        EXPECT_EQ(value->Year(), c.year);
        EXPECT_EQ(value->Month(), c.month);
        EXPECT_EQ(value->Day(), c.day);
        EXPECT_EQ(value->Hour(), c.hour);
        EXPECT_EQ(value->Minute(), c.minute);
        EXPECT_EQ(value->Second(), c.second);
        EXPECT_EQ(value->Millisecond(), c.millisecond);
    }
}

// February 29 exists in 2000, which 400 divides, but not in 1900, which only 100 divides. Each
// rejected row has one field out of range, and the last row shows that dates before 1970 are
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, FromFieldsTest,
    ::testing::Values(FieldsCase{1, 1, 1, 0, 0, 0, 0, true}, FieldsCase{9999, 12, 31, 23, 59, 59, 999, true},
                      FieldsCase{2000, 2, 29, 12, 0, 0, 0, true}, FieldsCase{2024, 2, 29, 0, 0, 0, 0, true},
                      FieldsCase{1900, 2, 29, 0, 0, 0, 0, false}, FieldsCase{2023, 2, 29, 0, 0, 0, 0, false},
                      FieldsCase{2023, 4, 31, 0, 0, 0, 0, false}, FieldsCase{2023, 13, 1, 0, 0, 0, 0, false},
                      FieldsCase{2023, 0, 1, 0, 0, 0, 0, false}, FieldsCase{2023, 1, 0, 0, 0, 0, 0, false},
                      FieldsCase{0, 1, 1, 0, 0, 0, 0, false}, FieldsCase{10000, 1, 1, 0, 0, 0, 0, false},
                      FieldsCase{2023, 1, 1, 24, 0, 0, 0, false}, FieldsCase{2023, 1, 1, 0, 60, 0, 0, false},
                      FieldsCase{2023, 1, 1, 0, 0, 60, 0, false}, FieldsCase{2023, 1, 1, 0, 0, 0, 1000, false},
                      FieldsCase{1969, 12, 31, 23, 59, 59, 500, true}));

TEST(DateTimeTest, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(Make(1, 1, 1).ticks, 0);
    EXPECT_EQ(Make(1970, 1, 1).ticks, DateTime::UnixEpochTicks);
    // A millisecond is 10,000 ticks, so the last one of the calendar begins 9999 ticks before
    // MaxTicks.
    EXPECT_EQ(Make(9999, 12, 31, 23, 59, 59, 999).ticks + 9999, DateTime::MaxTicks);
}

TEST(DateTimeTest, KnowsTheWeekdayAndTheDayOfTheYear) {
    EXPECT_EQ(Make(1970, 1, 1).DayOfWeek(), 4); // a Thursday
    // Sunday is 0, so Monday is 1 and Saturday 6.
    EXPECT_EQ(Make(2024, 3, 10).DayOfWeek(), 0);
    EXPECT_EQ(Make(1, 1, 1).DayOfWeek(), 1);
    EXPECT_EQ(Make(2024, 12, 31).DayOfYear(), 366);
    // 31 days of January, 28 of February and one of March make 60.
    EXPECT_EQ(Make(2023, 3, 1).DayOfYear(), 60);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // A month that does not exist has 0 days instead of being an error.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST(DateTimeTest, UnixTimeFloorsBeforeTheEpoch) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000).kind, DateTime::Kind::Utc);
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000).ToUnixSeconds(), 1700000000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1700000000123).ToUnixMilliseconds(), 1700000000123);
    // Half a second before the epoch is -0.5 s, which floors to -1. Plain integer division would
    // cut it to 0 and put it in the same second as the epoch.
    EXPECT_EQ(Make(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    EXPECT_EQ(Make(1969, 12, 31, 23, 59, 59, 500).ToUnixMilliseconds(), -500);
    EXPECT_EQ(Make(2023, 11, 14, 22, 13, 20).ToUnixSeconds(), 1700000000);
}

TEST(DateTimeTest, ArithmeticCrossesMonthsAndYears) {
    const DateTime newYearsEve = Make(2023, 12, 31, 22, 0, 0);
    EXPECT_EQ(newYearsEve.AddHours(3), Make(2024, 1, 1, 1, 0, 0));
    EXPECT_EQ(newYearsEve.AddDays(-365), Make(2022, 12, 31, 22, 0, 0));
    EXPECT_EQ(newYearsEve + TimeSpan::FromMinutes(90), Make(2023, 12, 31, 23, 30, 0));
    EXPECT_DOUBLE_EQ((Make(2024, 3, 1) - Make(2024, 2, 1)).TotalDays(), 29.0);
    // A day that the target month lacks becomes its last day: January 31 plus one month gives
    // February 29 in a leap year. The time of day is kept.
    EXPECT_EQ(Make(2024, 1, 31, 8).AddMonths(1), Make(2024, 2, 29, 8));
    EXPECT_EQ(Make(2024, 2, 29).AddYears(1), Make(2025, 2, 28));
    // Thirteen months back is one year and one month, so the step from January to December takes
    // off a second year.
    EXPECT_EQ(Make(2024, 1, 15).AddMonths(-13), Make(2022, 12, 15));
    EXPECT_EQ(newYearsEve.Date(), Make(2023, 12, 31));
    EXPECT_EQ(newYearsEve.TimeOfDay(), TimeSpan::FromHours(22));
}

TEST(DateTimeTest, ArithmeticSaturatesAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
    EXPECT_EQ(DateTime::MinValue.Add(TimeSpan::MinValue), DateTime::MinValue);
    // Twelve months on would be June of the year 10000, so the result is MaxValue and not the same
    // month in the last year.
    EXPECT_EQ(Make(9999, 6, 1).AddMonths(12), DateTime::MaxValue);
}

TEST(DateTimeTest, ConvertsWithAnExplicitOffsetOnlyWhenTheKindDiffers) {
    const TimeSpan offset = TimeSpan::FromHours(9);
    // Built from ticks because Make takes no kind, and the conversions below depend on it.
    const DateTime utc{Make(2024, 5, 1, 20).ticks, DateTime::Kind::Utc};
    const DateTime local = utc.ToLocal(offset);
    // 20:00 plus nine hours is 29:00, which is 05:00 on the next day.
    EXPECT_EQ(local, Make(2024, 5, 2, 5));
    EXPECT_EQ(local.kind, DateTime::Kind::Local);
    // The value is already local, so the offset is not added a second time.
    EXPECT_EQ(local.ToLocal(offset), local);
    EXPECT_EQ(local.ToUniversal(offset), utc);
    EXPECT_EQ(utc.ToUniversal(offset), utc);
}

// Runs with a fixed POSIX zone (no zone database needed) and restores the process zone afterwards.
class LocalZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        // The optional tells an unset variable from an empty one, so TearDown can restore either
        // state.
        saved_ = tz != nullptr ? std::optional<std::string>(tz) : std::nullopt;
        // In POSIX notation the 5 means five hours behind UTC. Daylight time runs from the second
        // Sunday in March to the first Sunday in November.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        // Makes the C library read TZ again; it is needed after the variable is restored too.
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(LocalZoneTest, FollowsTheProcessZoneIncludingDaylightSaving) {
    const DateTime winter{Make(2024, 1, 15, 12).ticks, DateTime::Kind::Utc};
    const DateTime summer{Make(2024, 7, 15, 12).ticks, DateTime::Kind::Utc};
    // Noon UTC is 07:00 in winter, five hours behind, and 08:00 in summer, four hours behind.
    EXPECT_EQ(winter.ToLocalTime(), Make(2024, 1, 15, 7));
    EXPECT_EQ(summer.ToLocalTime(), Make(2024, 7, 15, 8));
    EXPECT_EQ(summer.ToLocalTime().kind, DateTime::Kind::Local);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    EXPECT_EQ((DateTime{Make(2024, 1, 15, 7).ticks, DateTime::Kind::Local}).ToUniversalTime(), winter);
}

struct FormatCase {
    std::string pattern;
    std::string text;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {
protected:
    // The month, day, minute and second have one digit, so padded and unpadded patterns give
    // different text. The hour, 19, tells the 24-hour clock from the 12-hour one.
    const DateTime evening = Make(2024, 3, 5, 19, 8, 9, 123);
};

TEST_P(FormatTest, WritesThePattern) {
    EXPECT_EQ(evening.ToString(GetParam().pattern), GetParam().text);
}

// The texts are compared, not the dates, because most patterns leave something out. "MM/dd" loses
// the year, for example, so the parsed value cannot equal the original.
TEST_P(FormatTest, ParsesWhatItWrites) {
    const auto parsed = DateTime::ParseExact(GetParam().text, GetParam().pattern);
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(parsed->ToString(GetParam().pattern), GetParam().text);
}

// Quotes of either kind, or a backslash, make pattern letters literal: the m in the "at" row is
// written as it stands and not as the minute.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatTest,
    ::testing::Values(FormatCase{"yyyy/M/d H:m:s", "2024/3/5 19:8:9"},
                      FormatCase{"yyyy/MM/dd HH:mm:ss", "2024/03/05 19:08:09"}, FormatCase{"yyyyMM", "202403"},
                      FormatCase{"yyyyMMddHHmmss", "20240305190809"}, FormatCase{"yyyy-MM-dd", "2024-03-05"},
                      FormatCase{"HH:mm:ss", "19:08:09"}, FormatCase{"MM/dd", "03/05"},
                      FormatCase{"hh:mm tt", "07:08 PM"}, FormatCase{"h:m t", "7:8 P"}, FormatCase{"yy-M-d", "24-3-5"},
                      FormatCase{"HH:mm:ss.fff", "19:08:09.123"}, FormatCase{"ddd, dd MMM yyyy", "Tue, 05 Mar 2024"},
                      FormatCase{"dddd d MMMM yyyy", "Tuesday 5 March 2024"}, FormatCase{"'at' H'h' \\m", "at 19h m"},
                      FormatCase{"\"y\"yyyy", "y2024"}));

TEST(DateTimeTest, ParseExactReadsLocalTimeStampsWithOneOrTwoDigits) {
    EXPECT_EQ(DateTime::ParseExact("2024/12/25 7:05:00", "yyyy/M/d H:m:s"), Make(2024, 12, 25, 7, 5, 0));
    // Parts missing from the pattern come from January 1 of year one. On the 12-hour clock, 12 AM
    // is hour 0 and 12 PM stays 12, and the marker may be in lower case.
    EXPECT_EQ(DateTime::ParseExact("12:00 AM", "hh:mm tt"), Make(1, 1, 1, 0, 0));
    EXPECT_EQ(DateTime::ParseExact("12:30 pm", "hh:mm tt"), Make(1, 1, 1, 12, 30));
    // The two-digit year 99 is read as 1999, not 2099.
    EXPECT_EQ(DateTime::ParseExact("99-1-1", "yy-M-d"), Make(1999, 1, 1));
    EXPECT_EQ(DateTime::ParseExact("2024", "yyyy", DateTime::Kind::Local)->kind, DateTime::Kind::Local);
}

struct BadParseCase {
    std::string text;
    std::string pattern;
};

class ParseRejectTest : public ::testing::TestWithParam<BadParseCase> {};

TEST_P(ParseRejectTest, RejectsTextThatDoesNotMatchExactly) {
    EXPECT_FALSE(DateTime::ParseExact(GetParam().text, GetParam().pattern).has_value());
}

// Besides impossible dates and hours, the rows cover text left over at the end, even a single
// space, and one digit where "MM" wants two. They also cover hour 13 on a 12-hour clock and a
// weekday that contradicts the date, as March 5, 2024 is a Tuesday.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseRejectTest,
    ::testing::Values(BadParseCase{"2024/13/1 0:0:0", "yyyy/M/d H:m:s"},
                      BadParseCase{"2023/2/29 0:0:0", "yyyy/M/d H:m:s"}, BadParseCase{"2024-03-05x", "yyyy-MM-dd"},
                      BadParseCase{"2024-3-05", "yyyy-MM-dd"}, BadParseCase{"20240305", "yyyyMMddHHmmss"},
                      BadParseCase{"24:00:00", "HH:mm:ss"}, BadParseCase{"13:00 PM", "hh:mm tt"},
                      BadParseCase{"Mon, 05 Mar 2024", "ddd, dd MMM yyyy"}, BadParseCase{"", "yyyy"},
                      BadParseCase{"-2024", "yyyy"}, BadParseCase{"2024 ", "yyyy"}));

TEST(DateTimeTest, LenientParseAcceptsTheUsualTableForms) {
    // Spaces around the text are ignored here, whereas ParseExact rejects them.
    EXPECT_EQ(DateTime::Parse(" 2024-03-05 07:08:09 "), Make(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(DateTime::Parse("2024/3/5"), Make(2024, 3, 5));
    EXPECT_EQ(DateTime::Parse("2024/3/5 7:08"), Make(2024, 3, 5, 7, 8));
    EXPECT_EQ(DateTime::Parse("2024-03-05T07:08:09"), Make(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(DateTime::Parse("20240305070809"), Make(2024, 3, 5, 7, 8, 9));
    // Seven decimals of a second are exactly ticks, so .1234567 adds 1,234,567 of them.
    EXPECT_EQ(DateTime::Parse("2024-03-05T07:08:09.1234567")->ticks, Make(2024, 3, 5, 7, 8, 9).ticks + 1234567);
    // A shorter fraction is scaled by its place: .5 is 500 ms, not 5.
    EXPECT_EQ(DateTime::Parse("2024/3/5 7:08:09.5"), Make(2024, 3, 5, 7, 8, 9, 500));
    EXPECT_EQ(DateTime::Parse("2024.3.5"), Make(2024, 3, 5));
    // A point after the seconds needs at least one digit behind it.
    EXPECT_FALSE(DateTime::Parse("2024/3/5 7:08:09.").has_value());
    EXPECT_FALSE(DateTime::Parse("next tuesday").has_value());
    EXPECT_FALSE(DateTime::Parse("   ").has_value());
}

TEST(TimeSpanTest, ComponentsOfANegativeSpanAreAllNegative) {
    const TimeSpan span = -(TimeSpan::FromDays(1) + TimeSpan::FromHMS(2, 3, 4));
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    // One day and two hours make the 26; the Total functions give the whole span in one unit,
    // while Hours gives only the part below a day.
    EXPECT_DOUBLE_EQ(span.TotalHours(), -(26.0 + 3.0 / 60 + 4.0 / 3600));
    EXPECT_EQ(span.Duration(), -span);
}

TEST(TimeSpanTest, FactoriesRoundToTicksAndSaturate) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ticks, 15'000'000);
    // 0.00004 ms is 0.4 ticks and rounds to 0, while 0.00006 ms is 0.6 ticks and rounds to 1.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).ticks, 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).ticks, 1);
    // Far more than a 64-bit tick count can hold, so the factory goes to the nearest end; NaN,
    // which has no nearest end, becomes zero.
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::MaxValue + TimeSpan::FromSeconds(1), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue - TimeSpan::FromSeconds(1), TimeSpan::MinValue);
}

} // namespace
} // namespace eng

TEST(TimeSpanTest, StandardTextShowsDaysOnlyFromOneDayOnAndTheFractionOnlyWhenThere) {
    // A day count is followed by a point, so 26 hours and one second, negated, reads
    // "-1.02:00:01". A fraction is written with seven digits, one for each decimal place down to a
    // tick. MinValue is one tick larger in size than MaxValue, so its positive counterpart does
    // not fit in 64 bits and its text must be made without simply negating it.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan::FromMinutes(90), "01:30:00"},
        {TimeSpan::FromHMS(23, 59, 59), "23:59:59"},
        {TimeSpan::FromHours(24), "1.00:00:00"},
        {TimeSpan::FromDays(12) + TimeSpan::FromHMS(3, 4, 5), "12.03:04:05"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {-TimeSpan::FromHMS(26, 0, 1), "-1.02:00:01"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::ToString(c.span), c.text) << c.span.ticks;
}
