/*
 * Checks how StageManager sends stage requests to the development server and merges the answers
 * into the account. Some tests build a reply by hand and merge it directly, which isolates the
 * merge rules; others send a real request, wait for its callback, and then compare the account,
 * the reported quests and the journal of sent bodies. The account starts with known records, so
 * expected values are worked out from those. Boss rooms follow the same pattern with their own
 * waiting helpers, and the remaining tests cover text parsing, reward totals and the search for
 * stages that drop an item.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "activities/ActivityManager.h"
#include "character/data/RoleData.h"
#include "devserver/DevStore.h"
#include "devserver/PVEHandler.h"
#include "devserver/StageHandler.h"
#include "engine/base/FileUtil.h"
#include "guilds/data/PVEBossInfo.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemData.h"
#include "net/http/WWWManager.h"
#include "progression/StageManager.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "progression/data/UnlimitedTowerData.h"
#include "quests/QuestManager.h"
#include "social/data/PVERankDataList.h"
#include "stage/StageMissionControl.h"
#include "support/SourceDir.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::SceneResultData;
using Game::StageManager;
using QuestType = Game::QuestManager::QuestType;

// Reads a table from the source tree. A file that cannot be read gives an empty text instead of an
// error, so the trouble shows later as missing rows.
std::string StageReqTable(const char* name) {
    const auto text = eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData" / name).string());
    return text ? *text : std::string{};
}

// Leaves the other fields at their defaults; a test that needs a reset count sets it afterwards.
std::shared_ptr<Game::SceneData> StageReqScene(const std::string& id, const std::string& stars, int today) {
    auto scene = std::make_shared<Game::SceneData>();
    scene->SceneID = id;
    scene->StarString = stars;
    scene->ToDayTimes = today;
    return scene;
}

std::shared_ptr<Game::ItemData> StageReqItem(const std::string& id, int count) {
    auto item = std::make_shared<Game::ItemData>();
    item->_StaticID = id;
    item->Count = count;
    return item;
}

// The known account logged in over the demo tables and the demo scenes: scene 6 ("110", two entries today) and
// the elite scene 7 ("100", entries used up at 3 of 3, one paid reset of "10-20-40" used).
class StageRequestsTest : public gc_test::RequestsServerTest {
protected:
    // The tables are loaded before the base set-up, so that whatever runs there already finds the
    // stages and their costs.
    void SetUp() override {
        Game::SceneStaticData::InitStaticData(StageReqTable("SCENE.txt"), true);
        Game::EnergyCostStaticData::InitStaticData(StageReqTable("EnergyCost.txt"), true);
        RequestsServerTest::SetUp();
    }

    StageManager& Stages() { return *account->StageManager; }
    // A bare pointer to a record the account owns, or null without one. Fetch it again after a
    // merge, since a merge can replace the records.
    Game::SceneData* Held(const std::string& id) { return account->AccountData->GetSceneData(id).get(); }
    // Counts reports, not the values they carry: a report with value 6 still counts as one.
    int QuestCount(QuestType type) const {
        int n = 0;
        for (const auto& [kind, value, value2] : Quests())
            if (kind == static_cast<int>(type)) ++n;
        return n;
    }
    // Runs an end-of-stage style request and waits for its answer.
    std::pair<std::shared_ptr<Game::WWWError>, std::shared_ptr<SceneResultData>>
    Run(const std::function<void(StageManager::ResultCallback)>& send) {
        bool called = false;
        std::pair<std::shared_ptr<Game::WWWError>, std::shared_ptr<SceneResultData>> out;
        // Writes to locals by reference, which works because Run does not return before the answer
        // has come or the wait has ended.
        send([&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<SceneResultData> result) {
            out = {std::move(error), std::move(result)};
            called = true;
        });
        // ASSERT_TRUE cannot be used in a function that returns a value. If no answer comes, the
        // failure is recorded and both pointers are null, so callers assert on them before use.
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return out;
    }
    // Feeds a reply straight into the merge without a request, so a test can choose exactly which
    // parts of it are present.
    void Merge(const std::shared_ptr<SceneResultData>& result) { Stages().ProcessEndSceneResult(result, {}, true); }
};

TEST_F(StageRequestsTest, AReplayWithFewerStarsKeepsTheStarsButTakesTodaysEntries) {
    auto reply = std::make_shared<SceneResultData>();
    // Scene 6 is held as "110" with two entries today. The reply brings one star and five entries:
    // the better stars stay, the entry count becomes 5. Scene 8 has no record yet.
    reply->Scenes = {StageReqScene("6", "100", 5), StageReqScene("8", "011", 1)};
    // A copy of the current summary, so this part of the reply changes no value.
    reply->AccountInfo = std::make_shared<Game::AccountInfo>(Info());
    Merge(reply);
    EXPECT_EQ(Held("6")->StarString, "110");
    EXPECT_EQ(Held("6")->ToDayTimes, 5);
    // A first play is appended as the very record of the reply.
    EXPECT_EQ(account->AccountData->GetSceneData("8"), reply->Scenes[1]);
}

TEST_F(StageRequestsTest, AWholeAccountReplyReplacesTheRecordsAndAppliesNoListsButStoresTheTower) {
    auto reply = std::make_shared<SceneResultData>();
    reply->AccountData = std::make_shared<Game::AccountData>();
    reply->AccountData->Info = std::make_shared<Game::AccountInfo>(Info());
    // A value that differs from the account's shows that the new summary was taken over.
    reply->AccountData->Info->Money = 7;
    reply->AccountData->Scenes = {StageReqScene("9", "111", 0)};
    reply->AccountData->Items = {};
    // On its own, item 1 would add its count to the money. The money must stay 7 and not become
    // 507, because the whole account in the reply already includes the rewards.
    reply->ItemList = {StageReqItem("1", 500)};
    reply->UseItemIDs = "1901-";
    reply->UnlimitedTower = std::make_shared<Game::UnlimitedTowerData>();
    Merge(reply);
    EXPECT_EQ(Info().Money, 7);
    // The records are replaced, not merged: scenes 6 and 7 are gone and only scene 9 is left.
    ASSERT_EQ(account->AccountData->Scenes.size(), 1u);
    EXPECT_EQ(account->AccountData->Scenes[0]->SceneID, "9");
    EXPECT_TRUE(Owned().empty());
    EXPECT_EQ(QuestCount(QuestType::StageAdditionItemCount), 0);
    // The tower is stored from the reply itself, outside the account object, and as the same
    // instance.
    EXPECT_EQ(account->AccountData->UnlimitedTowerData, reply->UnlimitedTower);
}

TEST_F(StageRequestsTest, UsedBattleItemsAreConsumedOncePerPieceAndTheCostItemTakesTheServersCount) {
    ASSERT_EQ(CountOf("k-stone"), 20);
    auto reply = std::make_shared<SceneResultData>();
    reply->AccountInfo = std::make_shared<Game::AccountInfo>(Info());
    // The IDs are joined by dashes, with one more at the end. 1901 appears twice, so the stack
    // falls from 20 to 18 with two quest reports. 424242 matches no owned item, so it takes
    // nothing and adds no third report.
    reply->UseItemIDs = "1901-1901-424242-";
    // The count in the cost item is what is left, not what was spent, so the stack is set to 3
    // instead of being reduced by 3.
    reply->CostItme = StageReqItem("7004", 3);
    Merge(reply);
    EXPECT_EQ(CountOf("k-stone"), 18);
    EXPECT_EQ(QuestCount(QuestType::StageAdditionItemCount), 2);
    EXPECT_EQ(CountOf("k-exp"), 3);
}

TEST_F(StageRequestsTest, ReturnedRolesReplaceOwnedOnesOnlyAndAMissingSummaryIsKept) {
    auto owned = std::make_shared<Game::RoleData>();
    owned->StaticID = "1002";
    owned->Level = 9;
    auto stranger = std::make_shared<Game::RoleData>();
    stranger->StaticID = "1999";
    auto reply = std::make_shared<SceneResultData>();
    // The reply has no AccountInfo. The account must keep its own summary, and the item 1 below
    // still adds 40 to the money in it.
    reply->RoleDataList = {owned, stranger};
    reply->ItemList = {StageReqItem("1", 40)};
    const int money = Info().Money;
    Merge(reply);
    // The map holds the object from the reply, so the role is replaced as a whole and not copied
    // field by field. The role 1999 is not owned and must not be added.
    EXPECT_EQ(account->AccountData->RoleMap.at("1002"), owned);
    EXPECT_EQ(account->AccountData->RoleMap.count("1999"), 0u);
    ASSERT_NE(account->AccountData->Info, nullptr);
    EXPECT_EQ(Info().Money, money + 40);
}

TEST_F(StageRequestsTest, AWonStageReportsItsKindMergesTheReplyAndSendsTheLog) {
    Game::StageMissionControl stats;
    stats.FinishTime = 42;
    stats.KillEnemyMap.Add("3001", 2);
    Game::SceneData record;
    // The win brings "111" against the held "110", so the stars rise; the entries go from 2 to 3.
    record.SceneID = "6";
    record.StarString = "111";
    const int money = Info().Money;
    // The callback is moved on to EndGame. Run waits for it, so the result is merged before the
    // lines below look at the account.
    const auto [error, result] =
        Run([&](auto cb) { Stages().EndGame(record, "", 1, {"1002"}, "", stats, false, std::move(cb)); });
    ASSERT_EQ(error, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Held("6")->StarString, "111");
    EXPECT_EQ(Held("6")->ToDayTimes, 3);
    EXPECT_EQ(Info().Money, money + devserver::StageHandler::EndGameMoney);
    // Each entry is a kind with two values. Stage_Count carries the scene and the number of wins,
    // here 6 and 1, while the two StageCount kinds carry just a 1.
    const Progress expected = {{static_cast<int>(QuestType::StageCount_Easy), 1, 0},
                               {static_cast<int>(QuestType::StageCount_All), 1, 0},
                               {static_cast<int>(QuestType::Stage_Count), 6, 1}};
    // Works on a copy and drops the other kinds, since a win can report more than these three. The
    // order of the three still counts.
    auto quests = Quests();
    quests.erase(std::remove_if(quests.begin(), quests.end(),
                                [](const auto& q) {
                                    const int kind = std::get<0>(q);
                                    return kind != static_cast<int>(QuestType::StageCount_Easy) &&
                                           kind != static_cast<int>(QuestType::StageCount_All) &&
                                           kind != static_cast<int>(QuestType::Stage_Count);
                                }),
                 quests.end());
    EXPECT_EQ(quests, expected);
    const auto bodies = SentTo(StageManager::EndGameRoute);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["StageFightLog"]["ComplateType"], "Normal");
    EXPECT_EQ(bodies[0]["StageFightLog"]["PlayTime"], 42);
    // The kills travel twice: as text in the fight log, "3001:2", and as an object keyed by enemy
    // in KilledEnemys.
    EXPECT_EQ(bodies[0]["StageFightLog"]["KillEnemyMap"], "3001:2");
    EXPECT_EQ(bodies[0]["KilledEnemys"]["3001"], 2);
    EXPECT_EQ(bodies[0]["CharacterGenres"][0], "1002");
    EXPECT_EQ(bodies[0]["IsMopUp"], 0);
}

TEST_F(StageRequestsTest, ARefusedEndMergesNothingAndReportsNoQuest) {
    // Scene 7 has used its 3 of 3 entries, so the server refuses. The "111" sent here must not
    // reach the held record, which stays at "100".
    const auto [error, result] = Run([&](auto cb) { Stages().EndGame("7", "111", std::move(cb)); });
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Message, StageManager::ErrorTimesNotEnough);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(Held("7")->StarString, "100");
    EXPECT_EQ(QuestCount(QuestType::Stage_Count), 0);
}

TEST_F(StageRequestsTest, ASweepSendsAMopUpLogOverEmptyStatistics) {
    // Raises the stars in the client's record alone. The request therefore goes out and the
    // refusal comes from the server, which lets the test see the body that was sent.
    Held("6")->StarString = "111";
    const auto [error, result] = Run([&](auto cb) { Stages().MoppingUp("6", 1, "64", {"1002"}, std::move(cb)); });
    // The server holds "110" for scene 6: a sweep needs three stars.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Message, StageManager::ErrorStageNoOpen);
    const auto bodies = SentTo(StageManager::EndGameRoute);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["IsMopUp"], 1);
    EXPECT_EQ(bodies[0]["UseItemIDs"], "64");
    // A sweep plays no battle, so it sends no stars and a play time of 0, even though the client
    // holds "111".
    EXPECT_EQ(bodies[0]["SceneData"]["StarString"], "000");
    EXPECT_EQ(bodies[0]["StageFightLog"]["ComplateType"], "MopUp");
    EXPECT_EQ(bodies[0]["StageFightLog"]["PlayTime"], 0);
}

TEST_F(StageRequestsTest, StoryEndAndReviveWithoutARowAnswerAtOnceWithALocalError) {
    // 424242 is in no table, so the request cannot be built and the error is made on the client.
    const auto [storyError, storyResult] = Run([&](auto cb) { Stages().EndStory("424242", false, std::move(cb)); });
    ASSERT_NE(storyError, nullptr);
    EXPECT_EQ(storyResult, nullptr);
    std::shared_ptr<Game::WWWError> reviveError;
    bool revived = false;
    // Scene 3 is a story without a revive cost.
    Stages().Revive("3", [&](std::shared_ptr<Game::WWWError> e) {
        reviveError = std::move(e);
        revived = true;
    });
    // Checked without waiting: the callback must have run before Revive returned.
    EXPECT_TRUE(revived);
    EXPECT_NE(reviveError, nullptr);
    // The empty journal shows that neither call reached the server.
    EXPECT_TRUE(SentTo(StageManager::EndStoryRoute).empty());
    EXPECT_TRUE(SentTo(StageManager::ReviveRoute).empty());
}

TEST_F(StageRequestsTest, APaidReviveTakesTheCostOnlyWhenTheServerAgrees) {
    // Taken before the request, so the check measures the cost itself, 10 for scene 6, whatever
    // the account starts with.
    const auto gold = Info().Gold();
    bool called = false;
    std::shared_ptr<Game::WWWError> error;
    Stages().Revive("6", [&](std::shared_ptr<Game::WWWError> e) {
        error = std::move(e);
        called = true;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(Info().Gold(), gold - 10);
    // With at(), a missing request ends the test with an exception instead of reading past the end
    // of the list.
    EXPECT_EQ(SentTo(StageManager::ReviveRoute).at(0)["SceneID"], "6");
}

TEST_F(StageRequestsTest, TheSecondResetOfTheDayChargesTheSecondPrice) {
    const auto gold = Info().Gold();
    bool done = false;
    bool ok = false;
    // One reset of scene 7 is already used, so this is the second and costs the second price of
    // "10-20-40", which is 20. The reset count goes from 1 to 2 and today's entries from 3 to 0.
    Stages().ResetPassLimit("7", [&](bool applied) {
        ok = applied;
        done = true;
    });
    ASSERT_TRUE(WaitFor([&] { return done; }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(Held("7")->ResetTimes, 2);
    EXPECT_EQ(Held("7")->ToDayTimes, 0);
    EXPECT_EQ(Info().Gold(), gold - 20);
    // A scene the account has no record of is refused: false, nothing charged.
    done = false;
    // ok is still true from the first reset, so the false expected below must come from this
    // callback. The gold stays at the start value less 20.
    Stages().ResetPassLimit("11", [&](bool applied) {
        ok = applied;
        done = true;
    });
    ASSERT_TRUE(WaitFor([&] { return done; }));
    EXPECT_FALSE(ok);
    EXPECT_EQ(Info().Gold(), gold - 20);
}

// ResetTimes as the reply gives it, that is, with the new reset already counted.
struct StageReqResetCase {
    int resetTimes;
    int charged;
};
// Inherits the logged-in account, since the price is taken from its gold.
class StageReqResetPriceTest : public StageRequestsTest, public ::testing::WithParamInterface<StageReqResetCase> {};

// Scene 11 costs "10-20-40"; a reset count outside 1..3 names no price and charges nothing. A record the account
// lacks is appended.
TEST_P(StageReqResetPriceTest, TheResetCountPicksThePrice) {
    const auto gold = Info().Gold();
    auto reply = StageReqScene("11", "000", 0);
    reply->ResetTimes = GetParam().resetTimes;
    // The reply is applied without a request. The result is true even when no price fits, because
    // it tells that a record was applied and not that something was charged.
    EXPECT_TRUE(Stages().ApplyResetPassLimit(reply));
    EXPECT_EQ(Info().Gold(), gold - GetParam().charged);
    // The same object is expected, not an equal copy.
    EXPECT_EQ(account->AccountData->GetSceneData("11"), reply);
}

// A count n picks the n-th price: 1 gives 10 and 3 gives 40. 0 and 4 lie just outside the list,
// and -2 covers a negative count.
INSTANTIATE_TEST_SUITE_P(Counts, StageReqResetPriceTest,
                         ::testing::Values(StageReqResetCase{1, 10}, StageReqResetCase{3, 40}, StageReqResetCase{0, 0},
                                           StageReqResetCase{4, 0}, StageReqResetCase{-2, 0}));

// Neither a null reply nor a record without a scene ID can be assigned to a scene.
TEST_F(StageRequestsTest, AResetReplyWithoutARecordIsFalse) {
    EXPECT_FALSE(Stages().ApplyResetPassLimit(nullptr));
    EXPECT_FALSE(Stages().ApplyResetPassLimit(std::make_shared<Game::SceneData>()));
}

// The server pays a step only for stars its own records hold: the known account's 2 normal stars of chapter 1
// (scene 6) become 6, step 2's stars, with scene 2 and scene 6 won with three stars.
TEST_F(StageRequestsTest, AChapterStarStepIsGivenOnce) {
    Game::SceneClassStarRewardStaticData::InitStaticData(StageReqTable("SceneClassStarReward.txt"), true);
    for (const char* scene : {"2", "6"}) {
        bool won = false;
        // Sent by route, past StageManager, so that the server's own records gain the stars. A
        // refused win leaves the flag false, and the assertion after the wait then names the
        // scene.
        account->Request("StageHandler.EndGame",
                         Json{{"AID", devserver::DevStore::KnownAccountID},
                              {"SceneData", {{"SceneID", scene}, {"StarString", "111"}}}},
                         [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Json>) { won = !error; });
        ASSERT_TRUE(WaitFor([&] { return won; })) << scene;
    }
    // Clears the journal of these two wins, so that what follows starts with the claims.
    ForgetSent();
    // Sends the same claim on each call, chapter 1, type 1, step 2, with fresh flags, so the
    // second answer cannot be mistaken for the first.
    auto claim = [&] {
        bool done = false;
        bool ok = false;
        Stages().ClassStarReward("1", 1, 2, [&](bool success, std::vector<std::shared_ptr<Game::ItemData>>) {
            ok = success;
            done = true;
        });
        EXPECT_TRUE(WaitFor([&] { return done; }));
        return ok;
    };
    const int money = Info().Money;
    EXPECT_TRUE(claim());
    EXPECT_EQ(Info().Money, money + devserver::StageHandler::ClassStarMoney);
    EXPECT_NE(account->AccountData->GetClassStarRecord("1", 1), nullptr);
    // Same arguments, but the step is already recorded, so it pays nothing more.
    EXPECT_FALSE(claim());
    const auto bodies = SentTo(StageManager::ClassStarRewardRoute);
    // Both claims are in the journal: the second one was sent as well and not stopped on the
    // client.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["ClassID"], "1");
    EXPECT_EQ(bodies[0]["Type"], 1);
    EXPECT_EQ(bodies[0]["Step"], 2);
}

TEST_F(StageRequestsTest, TheGmSceneCommandsOpenAndResetScenes) {
    bool done = false;
    // Scene 7 starts with its three entries used up, so a count of 0 afterwards can only come from
    // this command.
    Stages().GmResetSceneLimitCount([&](std::shared_ptr<Game::WWWError> error) {
        EXPECT_EQ(error, nullptr);
        done = true;
    });
    ASSERT_TRUE(WaitFor([&] { return done; }));
    EXPECT_EQ(Held("7")->ToDayTimes, 0);
    done = false;
    Stages().GmOpenAllScene([&](std::shared_ptr<Game::WWWError> error) {
        EXPECT_EQ(error, nullptr);
        done = true;
    });
    ASSERT_TRUE(WaitFor([&] { return done; }));
    // Scene 9 is not among the account's starting records. Opening it creates one without stars,
    // which makes it open but not won.
    ASSERT_NE(Held("9"), nullptr);
    EXPECT_EQ(Held("9")->StarString, "000");
}

// expected holds just the pairs that survive parsing; an empty map is a valid result.
struct StageReqMapCase {
    const char* text;
    std::map<std::string, int> expected;
};
class StageReqInfoMapTest : public ::testing::TestWithParam<StageReqMapCase> {};

TEST_P(StageReqInfoMapTest, AMapTextReadsBack) {
    EXPECT_EQ(Game::StageFightLog::GetInfoMap(GetParam().text), GetParam().expected);
}

// Pairs are written as key:number and joined by dashes. A repeated key keeps its last value, so
// "a:1-a:5" gives 5. A piece that does not fit is skipped and the rest is still read: "a:x" has no
// number, "c" no colon, "d:1:2" one part too many, and 99999999999 does not fit an int. A trailing
// dash adds nothing.
INSTANTIATE_TEST_SUITE_P(Texts, StageReqInfoMapTest,
                         ::testing::Values(StageReqMapCase{"", {}}, StageReqMapCase{"a:1-b:2", {{"a", 1}, {"b", 2}}},
                                           StageReqMapCase{"a:1-a:5", {{"a", 5}}},
                                           StageReqMapCase{"a:x-b:2-c-d:1:2", {{"b", 2}}},
                                           StageReqMapCase{"a:99999999999-b:3-", {{"b", 3}}}));

TEST(StageReqTotalsTest, TheTotalsSumOneItemOfOneList) {
    SceneResultData result;
    // Item 12 counts as experience, 1 as money and 50 as gold. The two stacks of item 12 add up to
    // 5 + 7 = 12.
    result.ItemList = {StageReqItem("12", 5), StageReqItem("12", 7), StageReqItem("1", 30), StageReqItem("50", 2)};
    result.FirstPassItemList = {StageReqItem("1", 9)};
    result.ThreeStarItemList = {StageReqItem("50", 4)};
    EXPECT_EQ(result.Exp(), 12);
    EXPECT_EQ(result.Money(), 30);
    EXPECT_EQ(result.Gold(), 2);
    // The lists are kept apart: the 9 here is not part of the 30 above, and a list without the
    // item gives 0.
    EXPECT_EQ(result.FirstPassMoney(), 9);
    EXPECT_EQ(result.FirstPassGold(), 0);
    EXPECT_EQ(result.ThreeStarGold(), 4);
}

} // namespace

// ---- co-operative boss rooms ----

namespace {

using RoomReply = std::pair<std::shared_ptr<Game::WWWError>, std::shared_ptr<Game::PVEBossInfo>>;

class StageReqRoomTest : public StageRequestsTest {
protected:
    // The counterpart of Run for requests that answer with a room. A wait that ends without an
    // answer leaves both pointers null.
    RoomReply Room(const std::function<void(StageManager::RoomCallback)>& send) {
        bool called = false;
        RoomReply out;
        send([&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Game::PVEBossInfo> room) {
            out = {std::move(error), std::move(room)};
            called = true;
        });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return out;
    }
    // Treats an error as a failure at once, so callers need only assert that the list is there.
    std::shared_ptr<Game::PVEBossInfoList> List() {
        bool called = false;
        std::shared_ptr<Game::PVEBossInfoList> out;
        Stages().QueryPVERoomList(
            [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Game::PVEBossInfoList> list) {
                EXPECT_EQ(error, nullptr);
                out = std::move(list);
                called = true;
            });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return out;
    }
    // Without an answer the pair is a null error and false, so a test that expects agreement still
    // fails.
    std::pair<std::shared_ptr<Game::WWWError>, bool> CanJoin(const std::string& roomId) {
        bool called = false;
        std::pair<std::shared_ptr<Game::WWWError>, bool> out;
        Stages().SetRoomCanJoin(roomId, [&](std::shared_ptr<Game::WWWError> error, bool agreed) {
            out = {std::move(error), agreed};
            called = true;
        });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return out;
    }
};

TEST_F(StageReqRoomTest, ARoomIsOpenedOnceListedHitAndRanked) {
    // The test is one chain: the room ID given here is used for the damage, the query, the battle
    // records and the ranking, so the order of the steps matters.
    const auto [error, room] = Room([&](auto cb) { Stages().CreatePVERoom("7", std::move(cb)); });
    ASSERT_EQ(error, nullptr);
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->_id.empty());
    EXPECT_EQ(room->Scene, "7");
    EXPECT_EQ(room->Master, devserver::DevStore::KnownAccountID);
    EXPECT_EQ(room->NowHP, devserver::PVEHandler::BossRoomHP);
    EXPECT_GT(room->EndTime, room->StartTime);

    // The player's first room on scene 7 still stands, so a second one is refused and comes with
    // no room.
    const auto [again, none] = Room([&](auto cb) { Stages().CreatePVERoom("7", std::move(cb)); });
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Message, StageManager::ErrorRoomCreateOrEnergy);
    EXPECT_EQ(none, nullptr);

    auto list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->theInfoList.size(), 1u);
    EXPECT_EQ(list->theInfoList[0]->_id, room->_id);
    // Being the master does not count as having fought: the room enters this list only after the
    // damage below.
    EXPECT_TRUE(list->theBattleRecords.empty());

    // Takes no callback, so its end has to be read from the journal and the number of pending
    // requests.
    Stages().GM_GaveBossDamage(300, "7", room->_id);
    // The journal holds a request before the server has run it: the query waits for the answer.
    ASSERT_TRUE(WaitFor([&] {
        return !SentTo(StageManager::GM_GaveBossDamageRoute).empty() && Game::WWWManager::Instance()->Pending() == 0;
    }));
    // Asks the server again, because the room object from the creation still holds the old hit
    // points. A hit of 300 leaves BossRoomHP - 300 and one participant.
    const auto [queryError, after] = Room([&](auto cb) { Stages().QueryPVERoom(room->_id, std::move(cb)); });
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->NowHP, devserver::PVEHandler::BossRoomHP - 300);
    EXPECT_EQ(after->JoinPeople, 1);
    list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->theBattleRecords, std::vector<std::string>{room->_id});

    bool ranked = false;
    std::shared_ptr<Game::PVERankDataList> ranks;
    Stages().QueryTopThreeScore(room->_id,
                                [&](std::shared_ptr<Game::WWWError> e, std::shared_ptr<Game::PVERankDataList> r) {
                                    EXPECT_EQ(e, nullptr);
                                    ranks = std::move(r);
                                    ranked = true;
                                });
    ASSERT_TRUE(WaitFor([&] { return ranked; }));
    ASSERT_NE(ranks, nullptr);
    // There was a single hit by a single player, so there is one rank, with the full 300. The size
    // is asserted before the first entry is read.
    ASSERT_EQ(ranks->Ranks.size(), 1u);
    EXPECT_EQ(ranks->Ranks[0]->Damage, 300);
    ASSERT_NE(ranks->Ranks[0]->Player, nullptr);
    EXPECT_EQ(ranks->Ranks[0]->Player->Name, Info().Name);

    // The bodies are checked last, since the account and room values above would not show under
    // which key an ID was sent: the query uses _id, the damage and the ranking use RoomID.
    const auto gmBody = SentTo(StageManager::GM_GaveBossDamageRoute).at(0);
    EXPECT_EQ(gmBody["Damage"], 300);
    EXPECT_EQ(gmBody["SceneID"], "7");
    EXPECT_EQ(gmBody["RoomID"], room->_id);
    EXPECT_EQ(SentTo(StageManager::QueryPVERoomRoute).at(0)["_id"], room->_id);
    EXPECT_EQ(SentTo(StageManager::QueryTopThreeScoreRoute).at(0)["RoomID"], room->_id);
    EXPECT_EQ(SentTo(StageManager::CreatePVERoomRoute).at(0)["SceneID"], "7");
}

TEST_F(StageReqRoomTest, OpeningToOthersIsTheMastersAndAnUnknownRoomIsAnError) {
    const auto [error, room] = Room([&](auto cb) { Stages().CreatePVERoom("11", std::move(cb)); });
    ASSERT_NE(room, nullptr);
    // A new room is closed to others until its master opens it.
    EXPECT_FALSE(room->CanJoin);
    const auto [joinError, agreed] = CanJoin(room->_id);
    EXPECT_EQ(joinError, nullptr);
    EXPECT_TRUE(agreed);
    // The change is read back from the server; the answer to SetRoomCanJoin carries just the
    // agreement, not the room.
    const auto [queryError, after] = Room([&](auto cb) { Stages().QueryPVERoom(room->_id, std::move(cb)); });
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->CanJoin);

    const auto [unknownError, refused] = CanJoin("no-such-room");
    // The refusal has to show in both parts of the answer: an error is present and the flag is
    // false.
    EXPECT_NE(unknownError, nullptr);
    EXPECT_FALSE(refused);
    const auto [lostError, lost] = Room([&](auto cb) { Stages().QueryPVERoom("no-such-room", std::move(cb)); });
    EXPECT_NE(lostError, nullptr);
    EXPECT_EQ(lost, nullptr);
}

// ---- which stages drop an item ----

constexpr const char* kStageReqDropScenes = "ID,SceneType,DropID\n"
                                            "21,1,D_MONEY_GOLD\n"
                                            "22,1,D_EXP\n"
                                            "23,1,D_NONE\n"
                                            "24,2,D_MONEY_GOLD\n";
// D_NONE has no row, so stage 23 names a set that drops nothing. D_MONEY_GOLD holds both 1 and 50
// and is shared by stages 21 and 24, so asking for both items meets the same stages twice.
constexpr const char* kStageReqDrops = "ID,DropType,DropRefrence,Rate,Count,Min,Max\n"
                                       "D_MONEY_GOLD,Item,1,1,1,1,1\n"
                                       "D_MONEY_GOLD,Item,50,1,1,1,1\n"
                                       "D_EXP,Item,12,1,1,1,1\n";

struct StageReqDropCase {
    const char* name;
    std::vector<std::string> items;
    std::vector<std::string> scenes;
};
class StageReqDropTest : public StageRequestsTest, public ::testing::WithParamInterface<StageReqDropCase> {
protected:
    // The base set-up comes first because it loads the full scene table, which would otherwise
    // overwrite the small one.
    void SetUp() override {
        StageRequestsTest::SetUp();
        Game::SceneStaticData::InitStaticData(kStageReqDropScenes, true);
        Game::DropMainStaticData::InitStaticData(kStageReqDrops, true);
    }
    // Static tables outlive a test, so the drop table is put back from its file. The scene table
    // needs no such step for this fixture family, whose set-up loads it anew.
    void TearDown() override {
        Game::DropMainStaticData::InitStaticData(StageReqTable("DropMain.txt"), true);
        StageRequestsTest::TearDown();
    }
};

TEST_P(StageReqDropTest, ListsEachDroppingSceneOnceInTableOrder) {
    std::vector<std::string> ids;
    // The list can be empty, in which case the loop leaves ids empty, as the last two cases
    // expect.
    for (const auto& row : Stages().DropItemSceneList(GetParam().items))
        ids.push_back(row->ID);
    EXPECT_EQ(ids, GetParam().scenes);
}

// In the second case item 12 is asked for before item 1, yet stage 21 comes before 22: the order
// is that of the scene table, not of the request. Stage 24 is listed despite its different
// SceneType.
INSTANTIATE_TEST_SUITE_P(Items, StageReqDropTest,
                         ::testing::Values(StageReqDropCase{"two_ids_of_one_set", {"50", "1"}, {"21", "24"}},
                                           StageReqDropCase{"ids_of_two_sets", {"12", "1"}, {"21", "22", "24"}},
                                           StageReqDropCase{"no_set_holds_it", {"9999"}, {}},
                                           StageReqDropCase{"no_ids", {}, {}}),
                         [](const auto& param) { return std::string(param.param.name); });

// The first check ties the two values together, so they cannot drift apart; the second fixes the
// shared value at 0.
TEST(StageReqTimeShiftTest, IsTheActivityFrameworksShift) {
    EXPECT_EQ(StageManager::TimeShift(), Game::ActivityManager::TimeShift);
    EXPECT_EQ(StageManager::TimeShift(), 0);
}

} // namespace
