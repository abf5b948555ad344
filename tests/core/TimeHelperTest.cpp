/*
 * Checks the game clock, its day and week boundaries, the countdown texts and the calendar
 * conversions of TimeHelper. The engine's manual clock supplies device UTC, TimeHelper adds its
 * offset, and the countdowns put the resulting span into language texts. Offset and language are
 * static state shared by all tests, so SetUp sets them and TearDown puts them back. Most
 * expectations sit in case tables on both sides of a boundary, where an error of one second or one
 * day would show.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

using eng::DateTime;
using eng::TimeSpan;
using Game::LocalizationText;
using Game::TimeHelper;

namespace {

// Dereferences the result without a check, so pass only dates that exist; 30 February would leave
// nothing to dereference.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromYMDHMS(y, mo, d, h, mi, s);
}

// A game clock on the engine's manual clock, with countdown formats that show their arguments.
class TimeHelperTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    void SetUp() override {
        // The countdowns read the language texts through the toolkit's text service, as content's install sets it.
        LocalizationText::Install(clientServices);
        LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        // The unit letters in these texts make the chosen form visible: UI_Time3 has four holes
        // and starts at days, UI_Time4 has three and starts at hours. Spans under an hour show as
        // mm:ss and use neither.
        LocalizationText::InitStaticData(Game::Languages::ENG,
                                         "KEY@VALUE\n"
                                         "UI_Time3@{0}d{1}h{2}m{3}s\n"
                                         "UI_Time4@{0}h{1}m{2}s\n",
                                         true);
        TimeHelper::SetTimeZoneUtcOffset(8);
    }
    void TearDown() override {
        TimeHelper::SetTimeZoneUtcOffset(8);
        LocalizationText::SetCurrentLanguage(Game::Languages::CHS);
    }
    // Sets the device clock so that the game clock (offset 8) reads the given time.
    void SetGameNow(DateTime game) { engine->manualClock()->SetUtcNow(game.AddHours(-8)); }
    // For tests that change the offset: SetGameNow subtracts a fixed 8 hours and would be wrong
    // under another offset.
    void SetUtcNow(DateTime utc) { engine->manualClock()->SetUtcNow(utc); }
};

// 17:30 UTC plus 8 hours is 01:30 on the next day, so the day start, day end and date text belong
// to 7 March although the device is still on 6 March in UTC. From 01:30 to midnight leaves
// 22h30m0s.
TEST_F(TimeHelperTest, GameClockIsDeviceUtcPlusTheOffset) {
    SetUtcNow(At(2024, 3, 6, 17, 30));
    EXPECT_EQ(TimeHelper::NowTime(), At(2024, 3, 7, 1, 30));
    EXPECT_EQ(TimeHelper::NowTime0000(), At(2024, 3, 7));
    EXPECT_EQ(TimeHelper::NowTime2359(), At(2024, 3, 7, 23, 59, 59));
    EXPECT_EQ(TimeHelper::GetDayString(TimeHelper::NowTime()), "2024/3/7");
    EXPECT_EQ(TimeHelper::GetTimeStringToNextDay(), "22h30m0s");
}

struct DayCase {
    DateTime utc;
    DateTime dayStart;
};

// With offset 8 the game day turns at 16:00 UTC. 15:59:59 still belongs to 6 March, one second
// later it is 7 March, and UTC midnight changes nothing.
class DayBoundaryTest : public TimeHelperTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayBoundaryTest, DaysBeginAtMidnightOfTheGameClock) {
    SetUtcNow(GetParam().utc);
    EXPECT_EQ(TimeHelper::NowTime0000(), GetParam().dayStart);
    // The day number must be the same at any moment of the day as at its start, so it can be
    // compared to tell whether a new day has begun.
    EXPECT_EQ(TimeHelper::GetDays(TimeHelper::NowTime()), TimeHelper::GetDays(GetParam().dayStart));
}

INSTANTIATE_TEST_SUITE_P(AroundMidnight, DayBoundaryTest,
                         ::testing::Values(DayCase{At(2024, 3, 6, 15, 59, 59), At(2024, 3, 6)},
                                           DayCase{At(2024, 3, 6, 16, 0, 0), At(2024, 3, 7)},
                                           DayCase{At(2024, 3, 6, 23, 59, 59), At(2024, 3, 7)},
                                           DayCase{At(2024, 3, 7, 0, 0, 0), At(2024, 3, 7)},
                                           DayCase{At(2024, 12, 31, 16, 0, 0), At(2025, 1, 1)}));

// At 12:00 UTC an offset of 9 reads 21:00 and -3 reads 09:00. Spaces around the number are
// accepted. Text that is not a number, an empty text, a fraction and a value out of range return
// false and leave the offset at 9.
TEST_F(TimeHelperTest, ALoginOffsetMovesTheClockAtOnceAndBadOffsetsAreIgnored) {
    SetUtcNow(At(2024, 3, 6, 12));
    EXPECT_TRUE(TimeHelper::ApplyUtcOffsetText("9"));
    EXPECT_EQ(TimeHelper::NowTime(), At(2024, 3, 6, 21));
    for (const char* bad : {"abc", "", "8.5", "100"}) {
        EXPECT_FALSE(TimeHelper::ApplyUtcOffsetText(bad)) << bad;
        EXPECT_EQ(TimeHelper::TimeZoneUtcOffset(), 9) << bad;
    }
    EXPECT_TRUE(TimeHelper::ApplyUtcOffsetText(" -3 "));
    EXPECT_EQ(TimeHelper::NowTime(), At(2024, 3, 6, 9));
}

struct WeekCase {
    DateTime time;
    int week;
};

// Differs from ISO 8601 at the end of December. ISO puts Monday 31 December 2007 into week 1 of
// 2008, while here it is week 53 and week 1 starts on 1 January. A calendar week across the new
// year can therefore carry two numbers, and the countdown to the next week follows the same split.
class WeekOfYearTest : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekOfYearTest, CountsWeeksFromMondayWithTheFirstFourDayRule) {
    EXPECT_EQ(TimeHelper::GetWeekOfYear(GetParam().time), GetParam().week) << GetParam().time.ToString();
}

// 1 January 2026 is a Thursday, so four days of that week lie in the new year and it counts as
// week 1. 1 January 2021 is a Friday with only three such days, so it keeps 53 from 2020 and week
// 1 begins on Monday the 4th.
INSTANTIATE_TEST_SUITE_P(TurnOfTheYear, WeekOfYearTest,
                         ::testing::Values(WeekCase{At(2007, 12, 30, 23, 59, 59), 52}, WeekCase{At(2007, 12, 31), 53},
                                           WeekCase{At(2008, 1, 1), 1}, WeekCase{At(2008, 1, 6, 23, 59, 59), 1},
                                           WeekCase{At(2008, 1, 7), 2}, WeekCase{At(2025, 12, 28, 23, 59, 59), 52},
                                           WeekCase{At(2025, 12, 29), 53}, WeekCase{At(2025, 12, 31, 23, 59, 59), 53},
                                           WeekCase{At(2026, 1, 1), 1}, WeekCase{At(2026, 1, 4, 23, 59, 59), 1},
                                           WeekCase{At(2026, 1, 5), 2},
                                           // January days before week 1 take the previous year's last number.
                                           WeekCase{At(2021, 1, 1), 53}, WeekCase{At(2021, 1, 3, 23, 59, 59), 53},
                                           WeekCase{At(2021, 1, 4), 1}, WeekCase{At(2023, 1, 1), 52}));

struct CountdownCase {
    std::int64_t ticks;
    const char* text;
};

class CountdownTest : public TimeHelperTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, PicksTheFormByTheSpan) {
    EXPECT_EQ(TimeHelper::ToHourMinSecString(TimeSpan{GetParam().ticks}), GetParam().text);
}

// Lets the table be written in seconds while CountdownCase stores ticks, which also allows half
// seconds.
constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;

// 307 s is 5 minutes and 7 seconds. The hour form starts at exactly 3600 s and the day form at
// 86400 s. Minutes and seconds carry their own signs, so -90 s becomes -01:-30. Half a second is
// cut towards zero on both sides. For -3661 s the hour is dropped and -01:-01 remains.
INSTANTIATE_TEST_SUITE_P(
    Spans, CountdownTest,
    ::testing::Values(CountdownCase{307 * kSecond, "05:07"}, CountdownCase{3599 * kSecond, "59:59"},
                      CountdownCase{3600 * kSecond, "1h0m0s"}, CountdownCase{86399 * kSecond, "23h59m59s"},
                      CountdownCase{86400 * kSecond, "1d0h0m0s"}, CountdownCase{-90 * kSecond, "-01:-30"},
                      CountdownCase{kSecond / 2, "00:00"}, CountdownCase{-kSecond / 2, "00:00"},
                      // A negative span shows only its minutes and seconds.
                      CountdownCase{-3600 * kSecond, "00:00"}, CountdownCase{-3661 * kSecond, "-01:-01"}));

// 90061 is 86400 + 3600 + 60 + 1, one of each unit, so a swapped or missing unit would show.
TEST_F(TimeHelperTest, CountsDownFromWholeSeconds) {
    EXPECT_EQ(TimeHelper::ToHourMinSecString(90061), "1d1h1m1s");
}

// The target passed 10 seconds ago, yet the text is 00:00 and not -10 seconds: GetTimeStringTo
// stops at zero, unlike ToHourMinSecString, which shows negative spans. The afternoon begins at
// 12:00:00 itself.
TEST_F(TimeHelperTest, APassedTimeCountsDownAsZeroAndIsTimedOut) {
    SetGameNow(At(2026, 2, 10, 12));
    EXPECT_EQ(TimeHelper::GetTimeStringTo(At(2026, 2, 10, 11, 59, 50)), "00:00");
    EXPECT_TRUE(TimeHelper::isTimeOut(At(2026, 2, 10, 11, 59, 50)));
    EXPECT_EQ(TimeHelper::GetTimeStringTo(At(2026, 2, 13, 12)), "3d0h0m0s");
    EXPECT_FALSE(TimeHelper::isTimeOut(At(2026, 2, 13, 12)));
    EXPECT_TRUE(TimeHelper::isAfternoon(At(2026, 2, 10, 12)));
    EXPECT_FALSE(TimeHelper::isAfternoon(At(2026, 2, 10, 11, 59, 59)));
}

// Holds a pointer to the static countdown function, so one test body serves the hour, item hour,
// day and week countdowns.
struct TargetCase {
    DateTime gameNow;
    std::string (*countdown)();
    const char* text;
};

class NextTimeTest : public TimeHelperTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(NextTimeTest, CountsDownToTheNextBoundary) {
    SetGameNow(GetParam().gameNow);
    EXPECT_EQ(GetParam().countdown(), GetParam().text) << GetParam().gameNow.ToString();
}

// The item hour rows show boundaries at 6:00 and at midnight. At exactly 6:00:00 the result is
// 00:00, so the running boundary hour counts as reached, and one second past 18:00 the count goes
// on to midnight. For the split week, Monday 29 December 2025 counts three days to Thursday 1
// January, not seven to the next Monday.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, NextTimeTest,
    ::testing::Values(TargetCase{At(2026, 2, 10, 10, 15, 30), &TimeHelper::GetTimeStringToNextHour, "44:30"},
                      TargetCase{At(2026, 2, 10, 5, 59, 30), &TimeHelper::GetTimeStringToNextPVPEnterItemHour, "00:30"},
                      TargetCase{At(2026, 2, 10, 6, 0, 0), &TimeHelper::GetTimeStringToNextPVPEnterItemHour, "00:00"},
                      TargetCase{At(2026, 2, 10, 18, 0, 1), &TimeHelper::GetTimeStringToNextPVPEnterItemHour,
                                 "5h59m59s"},
                      TargetCase{At(2026, 2, 10, 23, 59, 59), &TimeHelper::GetTimeStringToNextDay, "00:01"},
                      // Wednesday noon to Monday 00:00.
                      TargetCase{At(2026, 1, 7, 12), &TimeHelper::GetTimeStringToNextWeek, "4d12h0m0s"},
                      // Sunday just before midnight.
                      TargetCase{At(2026, 1, 11, 23, 59, 59), &TimeHelper::GetTimeStringToNextWeek, "00:01"},
                      // A week split at the new year ends on 1 January.
                      TargetCase{At(2007, 12, 31, 10), &TimeHelper::GetTimeStringToNextWeek, "14h0m0s"},
                      TargetCase{At(2025, 12, 29), &TimeHelper::GetTimeStringToNextWeek, "3d0h0m0s"}));

struct LastWeekCase {
    DateTime info;
    const char* text;
};

class LastWeekTest : public TimeHelperTest, public ::testing::WithParamInterface<LastWeekCase> {};

TEST_P(LastWeekTest, MeasuresFromTheStartOfTheWeek) {
    EXPECT_EQ(TimeHelper::GetTimeStringToLastWeek(GetParam().info), GetParam().text);
}

// Wednesday 7 January 10:00 lies 2 days and 10 hours after Monday 00:00. At the week's first
// instant nothing has passed and the text is empty, not 00:00. The 1999 row also gives an empty
// text, although its week had begun two days earlier.
INSTANTIATE_TEST_SUITE_P(Cases, LastWeekTest,
                         ::testing::Values(LastWeekCase{At(2026, 1, 7, 10), "2d10h0m0s"},
                                           LastWeekCase{At(2026, 1, 5), ""},
                                           LastWeekCase{At(2026, 1, 3, 6), "2d6h0m0s"}, // week began on 1 January
                                           LastWeekCase{At(1999, 12, 29, 10), ""}));

TEST_F(TimeHelperTest, ConvertsDeviceLocalTimesToTheGameClock) {
    // The manual clock's device zone is UTC+8 by default.
    EXPECT_EQ(TimeHelper::GetTime(At(2026, 1, 1, 8)), At(2026, 1, 1, 8));
    // Local midnight at UTC-5 is 05:00 UTC, which the game clock at offset 8 reads as 13:00.
    engine->manualClock()->SetLocalOffsetMinutes(-5 * 60);
    EXPECT_EQ(TimeHelper::GetTime(At(2026, 1, 1)), At(2026, 1, 1, 13));
}

// The clock stands in December so that the next month also has to move to the next year. GetDays
// counts whole days since 1 January of year 1, so noon on 2 January gives 1.
TEST_F(TimeHelperTest, CalendarHelpers) {
    SetGameNow(At(2025, 12, 15, 9));
    EXPECT_EQ(TimeHelper::NextMonthFirstDay(), At(2026, 1, 1));
    EXPECT_EQ(TimeHelper::GetYearMonthString(At(2026, 3, 9)), "202603");
    EXPECT_EQ(TimeHelper::GetDays(At(1, 1, 2, 12)), 1);
    EXPECT_EQ(TimeHelper::GetMin(At(2026, 3, 9, 4, 27)), 27);
    EXPECT_EQ(TimeHelper::FormatTo2359(At(2026, 3, 9, 4, 27)), At(2026, 3, 9, 23, 59, 59));
}

TEST(TimeHelperUnixTest, ConvertsUnixTimestampsAndHoursSince2000) {
    EXPECT_EQ(TimeHelper::ConvertFromUnixTimestamp(86400.0), At(1970, 1, 2));
    EXPECT_EQ(TimeHelper::ConvertFromUnixTimestamp(1.0004).ticks, At(1970, 1, 1, 0, 0, 1).ticks);
    EXPECT_EQ(TimeHelper::ConvertFromUnixTimestamp(1.0006).ticks,
              At(1970, 1, 1, 0, 0, 1).ticks + TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeHelper::ConvertToUnixTimestamp(At(1970, 1, 2, 0, 0, 1)), 86401.0);
    EXPECT_EQ(TimeHelper::ConvertToUnixTimestamp(At(1969, 12, 31, 23, 59, 59).AddMilliseconds(500)), -1.0);
    EXPECT_EQ(TimeHelper::GetHourFromStartDate(At(2000, 1, 2, 1, 59)), 25);
    EXPECT_EQ(TimeHelper::GetHourFromStartDate(At(1999, 12, 31, 23, 30)), -1);
}

} // namespace
