/*
 * Checks how plays of an activity are counted, limited and reported at the end of a stage. Each
 * test asserts the login, seeds a one-row activity table from CSV text and then asks the row, the
 * record or the account's activity manager for an answer. In the first two suites a played value
 * of -1 means that no record is seeded, which is a different case from a record with zero plays.
 * The last suite goes the other way: ending the stage has to create the record itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "account/data/AccountInfo.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "quests/QuestManager.h"
#include "support/client/EventTest.h"

namespace {

using Game::ActivityStaticData;

// ---- plays left ----

struct CountCase {
    const char* name;
    int rowCount;
    int played; // -1: no record
    // Compared only when a record is seeded, because CheckCount is asked of the record and not of
    // the row.
    bool checkCount;
    int canJoin;
};

class ActivityCountTest : public gc_test::EventTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ActivityCountTest, PlaysLeftAreTheRowsCountLessThePlaysNeverBelowZero) {
    const CountCase& c = GetParam();
    ASSERT_TRUE(loggedIn);
    SeedActivities("ID,Type,Count\nA,Element," + std::to_string(c.rowCount) + "\n");
    if (c.played >= 0) {
        // The record is seeded after the table, under the id of the row it counts plays for.
        const auto record = SeedRecord("A", c.played);
        EXPECT_EQ(record->CheckCount(), c.checkCount);
    }
    // The lookup by id and the lookup by row must agree. A count of 3 with 2 plays leaves 1, and 3
    // with 5 plays leaves 0, not -2. An unlimited row with a record also gives 0 while CheckCount
    // stays true, so zero plays left does not by itself mean that the activity is closed.
    EXPECT_EQ(Activities().GetNowCanJoinCount("A"), c.canJoin);
    EXPECT_EQ(Activities().GetNowCanJoinCount(ActivityStaticData::GetStaticData("A")), c.canJoin);
}

INSTANTIATE_TEST_SUITE_P(Counts, ActivityCountTest,
                         ::testing::Values(CountCase{"TwoOfThree", 3, 2, true, 1},
                                           CountCase{"ThreeOfThree", 3, 3, false, 0},
                                           // The server may have counted past the row.
                                           CountCase{"FiveOfThree", 3, 5, false, 0},
                                           // Unlimited: the row's own negative count without a record.
                                           CountCase{"UnlimitedWithoutRecord", -1, -1, true, -1},
                                           CountCase{"UnlimitedWithRecord", -1, 4, true, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the play check of a row ----

struct CheckCase {
    const char* name;
    const char* type;
    int played; // -1: no record
    bool onItsDay;
    bool playable;
};

class ActivityCheckTest : public gc_test::EventTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ActivityCheckTest, APlayCheckNeedsItsWeekdayAndPlaysLeftExceptForTheCoopBoss) {
    const CheckCase& c = GetParam();
    ASSERT_TRUE(loggedIn);
    // The row's Weeks column is 1, which is Monday, so moving the clock to Tuesday is enough to
    // close an activity that still has plays.
    SetGameClock(c.onItsDay ? At(12, 28, 12) : At(12, 29, 12)); // Monday, else Tuesday
    SeedActivities(std::string("ID,Type,Count,Weeks\nA,") + c.type + ",3,1\n");
    if (c.played >= 0) SeedRecord("A", c.played);
    // With a count of 3, two plays pass and three fail. NetPVE passes even with 9 plays on Monday
    // but fails on Tuesday, so its exception lifts the count limit and not the weekday rule.
    EXPECT_EQ(ActivityStaticData::GetStaticData("A")->CheckActivityData(Data()), c.playable);
}

INSTANTIATE_TEST_SUITE_P(Checks, ActivityCheckTest,
                         ::testing::Values(CheckCase{"NoRecord", "Element", -1, true, true},
                                           CheckCase{"NoRecordOtherDay", "Element", -1, false, false},
                                           CheckCase{"PlaysLeft", "Element", 2, true, true},
                                           CheckCase{"UsedUp", "Element", 3, true, false},
                                           CheckCase{"UsedUpCoopBoss", "NetPVE", 9, true, true},
                                           CheckCase{"UsedUpCoopBossOtherDay", "NetPVE", 9, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the end of an activity stage ----

using Progress = std::vector<std::tuple<int, long long, long long>>;

struct StageEndCase {
    const char* name;
    const char* type;
    bool rewarded;
    int counted; // the record's plays after the end
    // Type, value and second value of each expected report. The whole list is compared in order,
    // so an extra, missing or moved report fails the case.
    Progress quests;
};

class ActivityEndSceneTest : public gc_test::EventTest, public ::testing::WithParamInterface<StageEndCase> {
protected:
    // Copies the manager's log into tuples, which compare and print as a whole.
    Progress Quests() const {
        Progress out;
        for (const auto& report : Account().QuestManager->ProgressLog)
            out.emplace_back(report.type, report.value, report.value2);
        return out;
    }
};

TEST_P(ActivityEndSceneTest, TheEndCountsARewardedPlayAndReportsTheQuestsOfItsType) {
    const StageEndCase& c = GetParam();
    ASSERT_TRUE(loggedIn);
    // The Activity column ties scene 501 to EV. The stage end is given only a scene id, so this
    // row is its way to the activity.
    Game::SceneStaticData::InitStaticData("ID,Activity,MinLevel\n501,EV,1\n", true);
    SeedActivities(std::string("ID,Group,Type,Count\nEV,52,") + c.type + ",3\n");
    // Anything logged before the stage end would otherwise appear in the exact comparison below.
    Account().QuestManager->ProgressLog.clear();
    Game::SceneData scene;
    scene.SceneID = "501";
    // As a percentage this is 25.7, and the co-operative boss case expects 25, so rounding to the
    // nearest number would fail.
    scene.PveDmgRate = 0.257f;
    // Only 1001 turns up in the expected reports, with the value 1: the entry paired with 0 is
    // left out, and the 2 is not passed on as an amount.
    Activities().OnEndScene(scene, {{"1001", 2}, {"1002", 0}}, c.rewarded);
    const auto record = Activities().GetActivityData("EV");
    ASSERT_NE(record, nullptr) << "any end makes the record";
    EXPECT_EQ(record->Count, c.counted);
    EXPECT_EQ(Quests(), c.quests);
    // The scene table is static, so its row would otherwise still be there for later tests in the
    // same process.
    Game::SceneStaticData::Clear();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ActivityEndSceneTest,
    ::testing::Values(
        // Unrewarded: no play, the quests all the same.
        StageEndCase{"UnrewardedElement", "Element", false, 0, {{50, 1, 0}, {51, 501, 1}, {33, 52, 1}, {48, 1001, 1}}},
        // An expedition never counts a play.
        StageEndCase{"RewardedExpedition", "Expedition", true, 0, {{50, 1, 0}, {33, 52, 1}, {48, 1001, 1}}},
        // The co-operative boss: count, damage rate (percent, truncated), boss kill, in that order.
        StageEndCase{"RewardedCoopBoss",
                     "NetPVE",
                     true,
                     1,
                     {{36, 1, 0}, {46, 501, 25}, {7, 501, 1}, {33, 52, 1}, {48, 1001, 1}}}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
