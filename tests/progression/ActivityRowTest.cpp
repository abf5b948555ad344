/*
 * Checks how an activity row decides whether it is open on a weekday, whether its store has ended,
 * and which row counts as the tower activity. The first two work on a row built by hand and a
 * fixed Monday; the last reads small tables into the static store, which must be cleared
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/data/ActivityStaticData.h"
#include "engine/base/DateTime.h"

namespace {

using Game::ActivityStaticData;

// 2026-12-28 is a Monday (weekday 1).
eng::DateTime ActivityRowMonday(int hour = 12) {
    // The date is a valid one, so the result can be dereferenced without a check.
    return *eng::DateTime::FromYMDHMS(2026, 12, 28, hour);
}

struct ActivityWeeksCase {
    const char* weeks;
    std::vector<int> days;
    bool openOnMonday;
};

class ActivityWeeksTest : public ::testing::TestWithParam<ActivityWeeksCase> {};

TEST_P(ActivityWeeksTest, TheWeekdayListDecidesWhetherTheActivityIsOpenToday) {
    ActivityStaticData row;
    row.Weeks = GetParam().weeks;
    EXPECT_EQ(row.GetDayOfWeeks(), GetParam().days);
    EXPECT_EQ(row.IsInTime(ActivityRowMonday()), GetParam().openOnMonday);
}

// Parts that are empty or not a number are dropped and the order is kept, so "2--x-1-" gives 2 and
// 1. A list with no day left, as from "x", sets no limit and is open, while "0-6" lacks the 1 and
// is closed.
INSTANTIATE_TEST_SUITE_P(Weeks, ActivityWeeksTest,
                         ::testing::Values(ActivityWeeksCase{"", {}, true}, ActivityWeeksCase{"1", {1}, true},
                                           ActivityWeeksCase{"0-6", {0, 6}, false},
                                           ActivityWeeksCase{"2--x-1-", {2, 1}, true},
                                           ActivityWeeksCase{"x", {}, true}));

TEST(ActivityRowTest, TheStoreTimesOutOnlyAtASetEndTime) {
    ActivityStaticData row;
    EXPECT_FALSE(row.IsTimeOut(ActivityRowMonday())); // no end time
    row.StoreEndTime = "2026/12/28 12:00:00";
    // The end time itself already counts as over.
    EXPECT_TRUE(row.IsTimeOut(ActivityRowMonday(12)));
    EXPECT_FALSE(row.IsTimeOut(ActivityRowMonday(11)));
}

TEST(ActivityRowTest, TheTowerActivityIsTheLastRowOfItsType) {
    // The type of T3 only contains the tower's name and does not match, so T2 is the last tower
    // row.
    ActivityStaticData::InitStaticData(
        "ID,Name,Type\nT1,UI_T1,UnlimitedTower\nA1,UI_A1,Abyss\nT2,UI_T2,UnlimitedTower\n"
        "T3,UI_T3,Activity UnlimitedTower\n",
        true);
    const auto tower = ActivityStaticData::UnlimitedTowerActivityStaticData();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->ID, "T2");
    // A forced read without a tower row keeps the tower read before; a new run forgets it.
    ActivityStaticData::InitStaticData("ID,Type\nA1,Abyss\n", true);
    ASSERT_NE(ActivityStaticData::UnlimitedTowerActivityStaticData(), nullptr);
    EXPECT_EQ(ActivityStaticData::UnlimitedTowerActivityStaticData()->ID, "T2");
    ActivityStaticData::Clear();
    EXPECT_EQ(ActivityStaticData::UnlimitedTowerActivityStaticData(), nullptr);
    ActivityStaticData::Clear();
}

} // namespace
