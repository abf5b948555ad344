/*
 * Checks the rules of a single activity row (weekdays, open hours, lists and end dates) and those
 * of the table as a whole (rows by type, group lists and the scenes of an activity). The row rules
 * mostly run on a row built in place with just the fields they need, and the moment to judge is
 * passed in. The table rules parse CSV text through InitStaticData, whose last argument forces a
 * read even when the table is already filled. Activity and scene tables are static, so the fixture
 * clears both after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/data/ActivityStaticData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "progression/data/SceneStaticData.h"

namespace {

using Game::ActivityStaticData;

// 2026-12-28 is a Monday.
eng::DateTime TableDay(int day, int hour, int minute = 0) {
    return *eng::DateTime::FromYMDHMS(2026, 12, day, hour, minute);
}

class ActivityTableTest : public ::testing::Test {
protected:
    // Runs even when an assertion ends a test early, so rows cannot leak into the next test.
    void TearDown() override {
        ActivityStaticData::Clear();
        Game::SceneStaticData::Clear();
    }
};

// ---- weekdays ----

struct WeeksCase {
    const char* weeks;
    // Open on Sunday 27 Dec .. Saturday 2 Jan, as "0123456" flags.
    const char* open;
};

class ActivityWeeksRuleTest : public ::testing::TestWithParam<WeeksCase> {};

TEST_P(ActivityWeeksRuleTest, TheWeekdayListOpensExactlyItsDays) {
    ActivityStaticData row;
    row.Weeks = GetParam().weeks;
    const eng::DateTime sunday = TableDay(27, 12);
    std::string open;
    // Starting on a Sunday makes the position in the string equal to the weekday number: index 0
    // is Sunday and index 6 is Saturday.
    for (int day = 0; day < 7; ++day)
        open += row.IsInTime(sunday.AddDays(day)) ? '1' : '0';
    EXPECT_EQ(open, GetParam().open) << "weeks \"" << GetParam().weeks << "\"";
}

// Days are numbered 0 to 6 from Sunday, so "7" is not another name for Sunday and opens nothing.
// An empty list is no restriction and opens every day, unlike a list that names no real day.
INSTANTIATE_TEST_SUITE_P(Weeks, ActivityWeeksRuleTest,
                         ::testing::Values(WeeksCase{"1-3-5", "0101010"}, WeeksCase{"0", "1000000"},
                                           WeeksCase{"7", "0000000"}, WeeksCase{"", "1111111"}));

// ---- open hours ----

struct OpenTimeCase {
    // A list of single hours joined by dashes, not a range: "20-21" names the hours 20 and 21,
    // each open for its full sixty minutes.
    const char* openTime;
    eng::DateTime now;
    bool openNow;
    eng::DateTime nextOpen;
    // The next whole hour that is closed, even if the row is closed already: at 19:59 with "20-21"
    // this is 22:00, because 20:00 and 21:00 are open.
    eng::DateTime nextClosed;
    bool warned; // no hour of a day answers one of the two
};

class ActivityOpenTimeTest : public ::testing::TestWithParam<OpenTimeCase> {};

// Both searches begin at the next whole hour and go at most 24 steps, so the last one is the
// current hour of the next day. From 10:15 that means 11:00 first and 10:00 tomorrow last. If no
// step fits, the last one is returned with a warning, so a caller always gets a time but not
// always a true opening.
TEST_P(ActivityOpenTimeTest, TheNextOpenAndClosedHoursAreWholeHoursWithinADay) {
    const OpenTimeCase& c = GetParam();
    ActivityStaticData row;
    row.ID = "H";
    row.OpenTime = c.openTime;
    // Has to exist before the first call, as it can only see what is logged while it is alive.
    eng::log::Capture log;
    EXPECT_EQ(row.CheckOpenTime(c.now), c.openNow);
    EXPECT_EQ(row.GetNextTime(c.now), c.nextOpen) << row.GetNextTime(c.now).ToString();
    EXPECT_EQ(row.GetNextCantPlayTime(c.now), c.nextClosed) << row.GetNextCantPlayTime(c.now).ToString();
    EXPECT_EQ(log.Contains(eng::log::Level::Warning, "no "), c.warned);
    // The row says so once, however often it is asked.
    row.GetNextTime(c.now);
    row.GetNextCantPlayTime(c.now);
    // With "x" it is the open search that finds nothing, with the empty list the closed one, so a
    // single warning is expected in either case. The exact count also shows that the repeated
    // calls above stay silent.
    EXPECT_EQ(log.Count(eng::log::Level::Warning), c.warned ? 1u : 0u);
}

// Builds "0-1-2" and so on up to 23, with a dash before each hour but the first.
std::string AllHours() {
    std::string hours;
    for (int hour = 0; hour < 24; ++hour)
        hours += (hour ? "-" : "") + std::to_string(hour);
    return hours;
}

INSTANTIATE_TEST_SUITE_P(
    OpenTime, ActivityOpenTimeTest,
    ::testing::Values(
        // 20:00 to 21:59:59 open: at 21:30 it closes at 22:00 and opens again at 20:00 the next day.
        OpenTimeCase{"20-21", TableDay(28, 21, 30), true, TableDay(29, 20), TableDay(28, 22), false},
        OpenTimeCase{"20-21", TableDay(28, 19, 59), false, TableDay(28, 20), TableDay(28, 22), false},
        // Midnight rolls over into the next day.
        OpenTimeCase{"0", TableDay(28, 23, 30), false, TableDay(29, 0), TableDay(29, 1), false},
        // No readable hour: never open; the open answer is a day's last step.
        OpenTimeCase{"x", TableDay(28, 10, 15), false, TableDay(29, 10), TableDay(28, 11), true},
        // Every hour: never closed.
        OpenTimeCase{"", TableDay(28, 10, 15), true, TableDay(28, 11), TableDay(29, 10), true}));

TEST(ActivityOpenTimeRuleTest, EveryHourNamedIsTheSameAsNoHours) {
    ActivityStaticData row;
    row.OpenTime = AllHours();
    // A set of all 24 hours leaves no closed hour to find, so the search below runs to its last
    // step just as it does for an empty list.
    EXPECT_EQ(row.OpenTimeSet().size(), 24u);
    EXPECT_TRUE(row.CheckOpenTime(TableDay(28, 23, 59)));
    EXPECT_EQ(row.GetNextCantPlayTime(TableDay(28, 10, 15)), TableDay(29, 10));
}

// ---- lists and dates of a row ----

TEST_F(ActivityTableTest, ListsKeepTheirReadablePiecesAndACountDefaultsToOnePlay) {
    ActivityStaticData::InitStaticData("ID,Type,ResetCosts,DKPItemID\nA,Element,50-100-x-200,7001--7002\n", true);
    const auto row = ActivityStaticData::GetStaticData("A");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Count, 1);
    EXPECT_FALSE(row->IsUnLimitCount());
    // The unreadable x is dropped, so 200 moves from the fourth place to the third. The item list
    // below keeps its empty piece instead, so positions there still match the text.
    EXPECT_EQ(row->ResetGoldCosts(), (std::vector<int>{50, 100, 200}));
    EXPECT_EQ(row->DKPItemList(), (std::vector<std::string>{"7001", "", "7002"}));
}

struct DateEndCase {
    const char* endTime;
    // Without an end, EndDate and StoreEndDate return the moment passed in, so their result alone
    // cannot tell "no end" from "ends now".
    bool hasEnd; // EndDate is the text's date (else now)
};

class ActivityEndTest : public ::testing::TestWithParam<DateEndCase> {};

TEST_P(ActivityEndTest, AnEmptyOrUnreadableEndIsNoEnd) {
    ActivityStaticData row;
    row.EndTime = GetParam().endTime;
    row.StoreEndTime = GetParam().endTime;
    const eng::DateTime now = TableDay(28, 12);
    const eng::DateTime written = TableDay(30, 8);
    EXPECT_EQ(row.EndDate(now), GetParam().hasEnd ? written : now);
    EXPECT_EQ(row.StoreEndDate(now), GetParam().hasEnd ? written : now);
    EXPECT_FALSE(row.IsTimeOut(now));
    // The end moment itself already counts as timed out. A row without an end does not time out at
    // all, although EndDate gives a date for it.
    EXPECT_EQ(row.IsTimeOut(written), GetParam().hasEnd);
    row.BackendStartTime = TableDay(21, 0);
    row.Day = 7;
    // A written end wins. Otherwise the loop ends one slot after its start: 21 December plus seven
    // days is 28 December, 00:00.
    EXPECT_EQ(row.LoopActivityEndTime(), GetParam().hasEnd ? written : TableDay(28, 0));
}

// Slashes with seconds and dashes without them are both read. Month 13 with day 40 is rejected as
// unreadable, not carried over into a later date.
INSTANTIATE_TEST_SUITE_P(Ends, ActivityEndTest,
                         ::testing::Values(DateEndCase{"2026/12/30 08:00:00", true},
                                           DateEndCase{"2026-12-30 08:00", true}, DateEndCase{"", false},
                                           DateEndCase{"soon", false}, DateEndCase{"2026/13/40 08:00:00", false}));

// ---- the table ----

TEST_F(ActivityTableTest, EachTypeKeepsItsLastRowAndAForcedReadRewritesOnlyTheTypesItHas) {
    ActivityStaticData::InitStaticData("ID,Type\nP1,NetPVP\nT1,UnlimitedTower\nP2,NetPVP\nL1,ActivityPoint\n"
                                       "L2,ActivityItem\nW1,GuildWar\nAB,Abyss\n",
                                       true);
    ASSERT_NE(ActivityStaticData::PVPActivityStaticData(), nullptr);
    EXPECT_EQ(ActivityStaticData::PVPActivityStaticData()->ID, "P2");
    // ActivityPoint and ActivityItem share the one limited-time entry, so L2 replaces L1 although
    // their types differ.
    EXPECT_EQ(ActivityStaticData::LimitedTimeActivityStaticData()->ID, "L2");
    EXPECT_EQ(ActivityStaticData::AbyssActivityStaticData()->ID, "AB");
    EXPECT_EQ(ActivityStaticData::GuildWarActivityStaticData(), nullptr) << "no row sets the guild war's";
    EXPECT_EQ(ActivityStaticData::ExpeditionActivityStaticData(), nullptr);

    // This text has no NetPVP row. The entries by type are only overwritten, not reset, by a
    // forced read, so one of them can name a row that the latest text does not contain.
    ActivityStaticData::InitStaticData("ID,Type\nT2,UnlimitedTower\n", true);
    EXPECT_EQ(ActivityStaticData::UnlimitedTowerActivityStaticData()->ID, "T2");
    ASSERT_NE(ActivityStaticData::PVPActivityStaticData(), nullptr) << "a type the new text lacks keeps its row";
    EXPECT_EQ(ActivityStaticData::PVPActivityStaticData()->ID, "P2");
    // Unforced, a filled table is not read again.
    ActivityStaticData::InitStaticData("ID,Type\nT3,UnlimitedTower\n", false);
    EXPECT_EQ(ActivityStaticData::UnlimitedTowerActivityStaticData()->ID, "T2");
}

TEST_F(ActivityTableTest, GroupListsLeaveOutTheOtherGroupAndNameSharedLabelsOnceMore) {
    ActivityStaticData::InitStaticData("ID,Group,Name\nA1,2,UI_Same\nA2,2,UI_Same\nA3,2,UI_Same\nO1,99,UI_Other\n"
                                       "B1,3,UI_B\n",
                                       true);
    // The names are keys without a text: they localize to themselves.
    EXPECT_EQ(ActivityStaticData::GetAllActivityName(),
              (std::vector<std::string>{"2-UI_Same", "2-UI_Same-All", "3-UI_B"}));
    // The two similar names differ for group 99: GetAllIDInGroup answers for it, while
    // GetAllIDByGroup treats it as empty. For the name list above, a label met a second time adds
    // one "-All" entry and a third time adds nothing.
    EXPECT_EQ(ActivityStaticData::GetAllIDInGroup("99"), (std::vector<std::string>{"O1"}));
    EXPECT_TRUE(ActivityStaticData::GetAllIDByGroup("99").empty());
    EXPECT_EQ(ActivityStaticData::GetAllIDByGroup("2"), (std::vector<std::string>{"A1", "A2", "A3"}));
    EXPECT_EQ(ActivityStaticData::GetActivityByGroup("3"), (std::vector<std::string>{"B1-UI_B"}));
    EXPECT_EQ(ActivityStaticData::GetActivityNameByID("3", "B1"), "UI_B");
    // B1 exists but belongs to group 3, so a mismatched group gives an empty name rather than the
    // name of the id.
    EXPECT_EQ(ActivityStaticData::GetActivityNameByID("2", "B1"), "");
}

TEST_F(ActivityTableTest, AnActivitysScenesAreSortedByLevelsThenIdAndGoneAfterItsEnd) {
    Game::SceneStaticData::InitStaticData("ID,Activity,MinLevel,MaxLevel,VERSION_SWITCH\n"
                                          "9,EV,5,10,\n10,EV,5,10,\n3,EV,5,8,\n4,EV,2,30,\n5,EV,1,1,7\n6,GONE,1,1,\n",
                                          true);
    ActivityStaticData::InitStaticData("ID,Type,EndTime\nEV,Element,\nGONE,Element,2001/01/01 00:00:00\n"
                                       "NONE,Element,\n",
                                       true);
    // Reduces the scenes to their ids, keeping the order, since the order is part of what is
    // checked.
    const auto ids = [](const ActivityStaticData& row) {
        std::vector<std::string> out;
        for (const auto& scene : row.GetActivityScenes(""))
            out.push_back(scene->ID);
        return out;
    };
    // Scene 5 needs a switch that is off; "10" sorts before "9" as text.
    EXPECT_EQ(ids(*ActivityStaticData::GetStaticData("EV")), (std::vector<std::string>{"4", "3", "10", "9"}));
    EXPECT_TRUE(ids(*ActivityStaticData::GetStaticData("NONE")).empty());
    // Scene 6 does belong to GONE, so the empty result comes from the end date and not from a lack
    // of scenes.
    EXPECT_TRUE(ids(*ActivityStaticData::GetStaticData("GONE")).empty()) << "its end has passed";
    EXPECT_EQ(ActivityStaticData::GetMiniFightValueActivityByType("Element", ""), 1);
    // No Abyss row is loaded, so there is no value to take a minimum from and the NoFightValue
    // marker is returned. Joining is then refused even with 1000, whereas 1 is enough for Element,
    // whose minimum is 1: reaching the minimum exactly suffices.
    EXPECT_EQ(ActivityStaticData::GetMiniFightValueActivityByType("Abyss", ""), ActivityStaticData::NoFightValue);
    EXPECT_EQ(ActivityStaticData::GetMiniFightValueActivityByTypes({}, ""), ActivityStaticData::NoFightValue);
    EXPECT_FALSE(ActivityStaticData::CanJoinActivityByType("Abyss", 1000, ""));
    EXPECT_TRUE(ActivityStaticData::CanJoinActivityByType("Element", 1, ""));

    const auto four = Game::SceneStaticData::GetStaticData("4");
    EXPECT_EQ(ActivityStaticData::GetGBossScene(four, ""), four);
    // In the scene table's order for the activity (by MinLevel, kept otherwise): 4, 9, 10, 3.
    EXPECT_EQ(ActivityStaticData::GetPreLevelGBossScene(Game::SceneStaticData::GetStaticData("9"), ""), four);
    EXPECT_EQ(ActivityStaticData::GetPreLevelGBossScene(four, ""), nullptr);
    // Scene 5 is in the table, but its switch is off, so it has no place in the order and no
    // predecessor.
    EXPECT_EQ(ActivityStaticData::GetPreLevelGBossScene(Game::SceneStaticData::GetStaticData("5"), ""), nullptr);
}

} // namespace
