/*
 * Checks the rotation of an activity group: which row is current at a moment, and how long it is
 * until a given row's turn starts and ends. A group holds only ids, a time window and a slot
 * length in days, and finds its rows in the static activity table, which the fixture fills before
 * each test and clears after it. The slot number is the time since the start divided by the slot
 * length, wrapped round the list of ids. Moments are passed in as days from one fixed start, so no
 * clock has to be set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityGroupSetting.h"
#include "activities/data/ActivityStaticData.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace {

using Game::ActivityGroupSetting;
using Game::ActivityStaticData;

// Monday 2026-12-28, 06:00: the rotations below start here.
eng::DateTime SlotStart() {
    // The hour matters: slots change at 06:00, not at midnight. The result is dereferenced without
    // a check, which holds because the date is a valid constant.
    return *eng::DateTime::FromYMDHMS(2026, 12, 28, 6);
}

class ActivitySlotTest : public ::testing::Test {
protected:
    ActivitySlotTest() {
        ActivityStaticData::InitStaticData("ID,Group,Type,Weeks\nA,8,Element,\nB,8,Element,\nC,8,Element,\n"
                                           "L,10,ActivityPoint,\n",
                                           true);
    }
    ~ActivitySlotTest() override { ActivityStaticData::Clear(); }

    // The window is always counted in weeks of seven days, whatever the slot length is, so a group
    // with day 1 still runs 28 days by default.
    static ActivityGroupSetting Group(const std::string& groupId, std::vector<std::string> ids, int day = 7,
                                      int weeks = 4) {
        ActivityGroupSetting group;
        group.GroupID = groupId;
        group.StartTime = SlotStart();
        group.EndTime = SlotStart().AddDays(7 * weeks);
        group.Day = day;
        group.Activitys = std::move(ids);
        return group;
    }
    // Turns a missing row into "-", so that the cases can compare plain strings and never
    // dereference null.
    static std::string Current(const ActivityGroupSetting& group, eng::DateTime now) {
        const auto row = group.NowActivity(now);
        return row ? row->ID : "-";
    }
};

struct SlotCase {
    const char* name;
    double daysFromStart;
    // Slot length in days; values below one are read as one.
    int day;
    const char* groupId;
    const char* current; // "-": none
};

class ActivitySlotCaseTest : public ActivitySlotTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ActivitySlotCaseTest, TheSlotOfNowPicksTheRotationsEntry) {
    const SlotCase& c = GetParam();
    const ActivityGroupSetting group = Group(c.groupId, {"A", "B", "C"}, c.day);
    EXPECT_EQ(Current(group, SlotStart().AddDays(c.daysFromStart)), c.current);
}

// One second as a fraction of a day, the unit that AddDays takes.
constexpr double kSecond = 1.0 / 86400;

// With three ids and seven-day slots, day 14.5 lies in slot 2, which is C, and day 28 in slot 4,
// which wraps to 1 and gives B. DayNegative reads -3 as one day, so day 4 is slot 4 and again B.
INSTANTIATE_TEST_SUITE_P(
    Slots, ActivitySlotCaseTest,
    ::testing::Values(SlotCase{"AtTheStart", 0, 7, "8", "A"}, SlotCase{"JustBeforeTheStart", -kSecond, 7, "8", "-"},
                      SlotCase{"LastSecondOfWeekOne", 7 - kSecond, 7, "8", "A"}, SlotCase{"WeekTwo", 7, 7, "8", "B"},
                      SlotCase{"WeekThree", 14.5, 7, "8", "C"}, SlotCase{"WeekFourAgain", 21, 7, "8", "A"},
                      // The end itself still counts; a second past it only the limited-time group goes on.
                      SlotCase{"AtTheEnd", 28, 7, "8", "B"}, SlotCase{"PastTheEnd", 28 + kSecond, 7, "8", "-"},
                      SlotCase{"PastTheEndLimited", 28 + kSecond, 7, "10", "B"},
                      // Day 1: a new entry every day at the start's time of day.
                      SlotCase{"DailyFirst", 0.9, 1, "8", "A"}, SlotCase{"DailySecond", 1, 1, "8", "B"},
                      // Day 0 counts as one day.
                      SlotCase{"DayZero", 2, 0, "8", "C"}, SlotCase{"DayNegative", 4, -3, "8", "B"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ActivitySlotTest, AFoundRowTakesItsGroupsWindowAndAnUnknownIdOrEmptyRotationIsNone) {
    const ActivityGroupSetting group = Group("10", {"L", "GONE"});
    const auto row = group.NowActivity(SlotStart().AddDays(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, ActivityStaticData::GetStaticData("L")) << "the shared table row";
    // NowActivity writes the group's slot length and window into the row it returns. As that is
    // the shared table row, everyone who looks up L afterwards sees these values too.
    EXPECT_EQ(row->Day, 7);
    EXPECT_EQ(row->BackendStartTime, group.StartTime);
    EXPECT_EQ(row->BackendEndTime, group.EndTime);
    // Day 8 falls in the second slot, whose id has no row. The rotation does not skip ahead to an
    // id that exists.
    EXPECT_EQ(Current(group, SlotStart().AddDays(8)), "-") << "the table lacks GONE";
    EXPECT_EQ(Current(Group("8", {}), SlotStart()), "-");
}

TEST_F(ActivitySlotTest, TheWindowIncludesBothEnds) {
    const ActivityGroupSetting group = Group("8", {"A"});
    EXPECT_TRUE(group.IsInTime(group.StartTime));
    EXPECT_TRUE(group.IsInTime(group.EndTime));
    EXPECT_FALSE(group.IsInTime(group.StartTime.AddSeconds(-1)));
    EXPECT_FALSE(group.IsInTime(group.EndTime.AddSeconds(1)));
}

struct SpanCase {
    const char* row;
    double daysFromStart;
    int day;
    double startDays; // GetStartTimeSpan in days
    double endDays;   // GetEndTimeSpan in days
};

class ActivitySpanTest : public ActivitySlotTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(ActivitySpanTest, SpansCountToTheRowsNextStartAndToTheEndOfItsSlot) {
    const SpanCase& c = GetParam();
    const ActivityGroupSetting group = Group("8", {"A", "B", "C"}, c.day);
    const auto& row = *ActivityStaticData::GetStaticData(c.row);
    const eng::DateTime now = SlotStart().AddDays(c.daysFromStart);
    // The tolerance is about a tenth of a second, since the offsets are fractions of a day held as
    // doubles.
    EXPECT_NEAR(group.GetStartTimeSpan(row, now).TotalDays(), c.startDays, 1e-6);
    EXPECT_NEAR(group.GetEndTimeSpan(row, now).TotalDays(), c.endDays, 1e-6);
}

// At day 2.5, B's slot runs from day 7 to day 14, hence 4.5 and 11.5. A is running, so its end at
// day 7 is 4.5 away while its next start at day 21 is 18.5 away: for the current row the end comes
// before the start.
INSTANTIATE_TEST_SUITE_P(Spans, ActivitySpanTest,
                         ::testing::Values(
                             // A runs now: its next turn is a rotation away, its slot ends in a week.
                             SpanCase{"A", 0, 7, 21, 7}, SpanCase{"A", 2.5, 7, 18.5, 4.5},
                             // B comes next: it starts when A's slot ends and ends a slot later.
                             SpanCase{"B", 2.5, 7, 4.5, 11.5}, SpanCase{"C", 2.5, 7, 11.5, 18.5},
                             // Day 0 reads as one day.
                             SpanCase{"B", 0.25, 0, 0.75, 1.75}));

TEST_F(ActivitySlotTest, ARowOutsideTheRotationHasNoSpan) {
    const ActivityGroupSetting group = Group("8", {"A", "B"});
    // C has a row in the table, so the zero spans come from its absence in the group's list and
    // not from a failed lookup.
    const auto& row = *ActivityStaticData::GetStaticData("C");
    EXPECT_EQ(group.GetStartTimeSpan(row, SlotStart()).ticks, 0);
    EXPECT_EQ(group.GetEndTimeSpan(row, SlotStart()).ticks, 0);
}

} // namespace
