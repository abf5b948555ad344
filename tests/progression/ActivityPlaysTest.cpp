/*
 * Checks how plays of an activity are counted, limited and bought back. The first tests work on a
 * bare ActivityData record against a one-row table; the later ones use a logged-in account, whose
 * ActivityManager looks up records, decides whether a scene can be played, books the end of a
 * stage and asks the server for more plays. Records live in the account's ActivityDatas list, and
 * tests either put them there directly or let a stage end or a server reply create them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/AddAcivityCountRecords.h"
#include "engine/base/FileUtil.h"
#include "progression/StageManager.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "support/SourceDir.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::ActivityData;
using Game::ActivityStaticData;

// A file that cannot be read gives an empty string, so the failure shows up later, as rows that
// are not found.
std::string ActPlaysTable(const char* name) {
    const auto text = eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData" / name).string());
    return text ? *text : std::string{};
}

// A play record of the given plays and buy-backs over a row of 3 plays a day and buy-backs of 20 then 40.
struct ActPlaysRecordCase {
    // The Count column of the row; a negative value means no limit.
    int rowCount;
    int count;
    // Buy-backs already taken; it also picks the next price, so 0 leads to the first one and 1 to
    // the second.
    int retryCount;
    bool checkCount;
    bool canReset;
    int resetCost;
};

class ActPlaysRecordTest : public ::testing::TestWithParam<ActPlaysRecordCase> {
protected:
    // The activity table is static, so row A would otherwise still be there for the next test.
    void TearDown() override { ActivityStaticData::Clear(); }
};

TEST_P(ActPlaysRecordTest, PlaysLeftAndTheNextBuyBackFollowTheRow) {
    const auto& c = GetParam();
    // The x in the price list is not a number and is passed over, so the prices are 20 and 40 and
    // the second buy-back costs 40.
    ActivityStaticData::InitStaticData(
        "ID,Type,Count,ResetCosts\nA,Element," + std::to_string(c.rowCount) + ",20-x-40\n", true);
    ActivityData record;
    record.Activity = "A";
    record.Count = c.count;
    record.RetryCount = c.retryCount;
    EXPECT_EQ(record.CheckCount(), c.checkCount);
    EXPECT_EQ(record.CheckCanReset(), c.canReset);
    EXPECT_EQ(record.GetResetCost(), c.resetCost);
}

// With 3 plays in the row, 2 played leaves one, while 3 played leaves none but can still be bought
// back. One buy-back taken moves the price from 20 to 40.
INSTANTIATE_TEST_SUITE_P(Records, ActPlaysRecordTest,
                         ::testing::Values(ActPlaysRecordCase{3, 2, 0, true, true, 20},
                                           ActPlaysRecordCase{3, 3, 0, false, true, 20},
                                           ActPlaysRecordCase{3, 3, 1, false, true, 40},
                                           // Both prices used: no buy-back left, and it costs nothing.
                                           ActPlaysRecordCase{3, 5, 2, false, false, 0},
                                           // A negative count is unlimited, whatever was played.
                                           ActPlaysRecordCase{-1, 99, 0, true, true, 20}));

// An unknown activity must not be taken for an unlimited one: it gives no plays, no buy-back and a
// cost of 0.
TEST(ActPlaysRecordRowTest, ARecordWhoseActivityTheTableLacksHasNoPlays) {
    ActivityData record;
    record.Activity = "gone";
    EXPECT_FALSE(record.CheckCount());
    EXPECT_FALSE(record.CheckCanReset());
    EXPECT_EQ(record.GetResetCost(), 0);
}

// The known account logged in over the demo tables with the demo scene and activity tables: scene 301 of the
// daily trial "ACT_DAY_1" (Element, group 8, 3 plays, buy-backs of 20 and 40), scene 304 of the co-operative
// boss "ACT_COOP_1" (NetPVE, group 52, unlimited) and scene 6 of no activity.
class ActivityPlaysTest : public gc_test::RequestsServerTest {
protected:
    void SetUp() override {
        // The tables are read before the base set-up runs, so what that prepares already finds
        // these rows.
        Game::SceneStaticData::InitStaticData(ActPlaysTable("SCENE.txt"), true);
        Game::EnergyCostStaticData::InitStaticData(ActPlaysTable("EnergyCost.txt"), true);
        ActivityStaticData::InitStaticData(ActPlaysTable("Activity.txt"), true);
        RequestsServerTest::SetUp();
    }
    Game::ActivityManager& Activities() { return *account->ActivityManager; }
    // Puts a record straight into the client's list, without a request. The caller gets the same
    // object the list holds, so it can change the counts afterwards or check that the record was
    // not replaced.
    std::shared_ptr<ActivityData> Hold(const std::string& id, int count, int retry) {
        auto record = std::make_shared<ActivityData>();
        record->Activity = id;
        record->Count = count;
        record->RetryCount = retry;
        account->AccountData->ActivityDatas.push_back(record);
        return record;
    }
    // Sends the buy-back and waits for its callback. Null means it was accepted; an error object
    // means it was refused.
    std::shared_ptr<Game::WWWError> BuyBack(const std::string& id) {
        bool called = false;
        std::shared_ptr<Game::WWWError> out;
        Activities().AddAcivityCount(id, [&](std::shared_ptr<Game::WWWError> error) {
            out = std::move(error);
            called = true;
        });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return out;
    }
    void End(const std::string& sceneId, float dmgRate, bool rewarded) {
        Game::SceneData scene;
        scene.SceneID = sceneId;
        scene.PveDmgRate = dmgRate;
        // The second item has a count of 0 and must not show up among the reported quests; the
        // first is reported once, although its count is 2.
        Activities().OnEndScene(scene, {{"1001", 2}, {"1002", 0}}, rewarded);
    }
};

TEST_F(ActivityPlaysTest, PlaysLeftAreTheRowsCountLessThePlaysAndNeverBelowZero) {
    EXPECT_EQ(Activities().GetNowCanJoinCount("ACT_DAY_1"), 3);
    EXPECT_EQ(Activities().GetNowCanJoinCount("ACT_COOP_1"), -1); // unlimited, no record
    EXPECT_EQ(Activities().GetNowCanJoinCount("nope"), 0);
    auto record = Hold("ACT_DAY_1", 3, 0);
    EXPECT_EQ(Activities().GetNowCanJoinCount("ACT_DAY_1"), 0);
    record->Count = 5; // the server may count past the row
    // 3 less 5 would be -2, which is raised to 0 so that it cannot be mistaken for the unlimited
    // -1.
    EXPECT_EQ(Activities().GetNowCanJoinCount("ACT_DAY_1"), 0);
    Hold("ACT_COOP_1", 4, 0);
    // Once a record exists, the unlimited row is reckoned like the others: -1 less 4 is raised to
    // 0. So a 0 here does not mean that the co-operative boss cannot be played.
    EXPECT_EQ(Activities().GetNowCanJoinCount("ACT_COOP_1"), 0);
    EXPECT_EQ(Activities().GetActivityData(*Game::SceneStaticData::GetStaticData("301")), record);
    EXPECT_EQ(Activities().GetActivityData(*Game::SceneStaticData::GetStaticData("6")), nullptr);
}

TEST_F(ActivityPlaysTest, CanPlayNeedsTheLevelAndPlaysLeftButACoopBossOnlyItsWeekday) {
    const auto& daily = *Game::SceneStaticData::GetStaticData("301"); // level 4
    const auto& coop = *Game::SceneStaticData::GetStaticData("304");
    // Exactly the level of the scene, which is enough.
    Info().Level = 4;
    EXPECT_TRUE(Activities().CanPlay(daily));
    Hold("ACT_DAY_1", 3, 0);
    EXPECT_FALSE(Activities().CanPlay(daily));
    Hold("ACT_COOP_1", 99, 0);
    // Gives the boss a limit far below its 99 plays, to show that the count is not looked at. The
    // change is made in the shared table, which the next set-up reads again.
    ActivityStaticData::GetStaticData("ACT_COOP_1")->Count = 1;
    EXPECT_TRUE(Activities().CanPlay(coop));
    // The level still applies to the boss.
    Info().Level = 3;
    EXPECT_FALSE(Activities().CanPlay(coop));
    EXPECT_FALSE(Activities().CanPlay(*Game::SceneStaticData::GetStaticData("6")));
}

TEST_F(ActivityPlaysTest, TheEndOfAnActivityStageCountsARewardedPlayAndReportsItsQuests) {
    End("301", 0, true);
    const auto daily = Activities().GetActivityData("ACT_DAY_1");
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->Count, 1);
    // The 8 is the activity's group, 301 the scene and 1001 the item that was received.
    EXPECT_EQ(Quests(), (Progress{{50, 1, 0}, {51, 301, 1}, {33, 8, 1}, {48, 1001, 1}}));

    // Emptied so that the next comparison sees only the quests of the second stage.
    account->QuestManager->ProgressLog.clear();
    // Unrewarded: the record is made with no play, and the quests are still reported.
    End("304", 0.5f, false);
    const auto coop = Activities().GetActivityData("ACT_COOP_1");
    ASSERT_NE(coop, nullptr);
    EXPECT_EQ(coop->Count, 0);
    // The damage rate of 0.5 is reported as 50, and the group is now 52.
    EXPECT_EQ(Quests(), (Progress{{36, 1, 0}, {46, 304, 50}, {7, 304, 1}, {33, 52, 1}, {48, 1001, 1}}));

    account->QuestManager->ProgressLog.clear();
    End("6", 0, true);
    EXPECT_TRUE(Quests().empty());
    // Still the two records from before: a scene of no activity adds none.
    EXPECT_EQ(account->AccountData->ActivityDatas.size(), 2u);
}

TEST_F(ActivityPlaysTest, AnEndOfStageReplyCountsThePlayOnBothSides) {
    Info().Level = 10;
    bool called = false;
    account->StageManager->EndGame("301", "100", [&](auto, auto) { called = true; });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    const auto record = Activities().GetActivityData("ACT_DAY_1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Count, 1);
    // The next login brings the server's record: it counted the same play.
    account->AccountData->ActivityDatas.clear();
    // The client's list was emptied just before, so a record found after this login can only come
    // from the server.
    ASSERT_TRUE(Login());
    const auto served = Activities().GetActivityData("ACT_DAY_1");
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->Count, 1);
}

TEST_F(ActivityPlaysTest, ABuyBackReplacesTheRecordAndTakesEachPriceInTurnUntilNoneIsLeft) {
    Hold("ACT_DAY_1", 3, 0);
    const auto gold = Info().Gold();
    EXPECT_EQ(BuyBack("ACT_DAY_1"), nullptr);
    ASSERT_EQ(SentTo(Game::ActivityManager::AddAcivityCountRoute).size(), 1u);
    EXPECT_EQ(SentTo(Game::ActivityManager::AddAcivityCountRoute)[0].value("Activity", ""), "ACT_DAY_1");
    ASSERT_EQ(account->AccountData->ActivityDatas.size(), 1u);
    // Looked up again, because the reply puts a new record in the list and the one added by the
    // test is no longer the current one.
    auto record = Activities().GetActivityData("ACT_DAY_1");
    EXPECT_EQ(record->Count, 0);
    EXPECT_EQ(record->RetryCount, 1);
    // The first price is 20; the second buy-back takes 40 more, which makes 60 in total.
    EXPECT_EQ(Info().Gold(), gold - 20);

    EXPECT_EQ(BuyBack("ACT_DAY_1"), nullptr);
    EXPECT_EQ(Activities().GetActivityData("ACT_DAY_1")->RetryCount, 2);
    EXPECT_EQ(Info().Gold(), gold - 60);

    // The third is refused: the record and the balance stay.
    record = Activities().GetActivityData("ACT_DAY_1");
    EXPECT_NE(BuyBack("ACT_DAY_1"), nullptr);
    // Compares the objects, not their values, so even an equal copy would fail.
    EXPECT_EQ(Activities().GetActivityData("ACT_DAY_1"), record);
    EXPECT_EQ(Info().Gold(), gold - 60);
}

TEST_F(ActivityPlaysTest, AReplyNamingNoActivityKeepsTheRecords) {
    auto record = Hold("ACT_DAY_1", 3, 0);
    Game::AddAcivityCountResult reply;
    // The only field that is set. The balance must be taken over although the reply has no
    // activity record to store.
    reply.Gold = "7";
    eng::log::Capture log;
    Activities().ApplyAddAcivityCount(reply);
    EXPECT_EQ(Activities().GetActivityData("ACT_DAY_1"), record);
    EXPECT_EQ(account->AccountData->ActivityDatas.size(), 1u);
    EXPECT_EQ(Info().Gold(), 7);
    EXPECT_TRUE(log.Contains(eng::log::Level::Error, "names no activity"));
}

} // namespace
