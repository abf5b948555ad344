/*
 * Tests the abyss rules without any screen: how rank, progress and elapsed weeks change a record's
 * layer, how a replied set is sorted, which scenes a layer offers, and the full cycle against the
 * in-process server. The parameterised cases need only a bare record. The model tests load the
 * scene tables first and then work on the account's AbyssManager, whose held record changes when a
 * reply is applied. The last test depends on its order: query, pass scenes, move the week on,
 * query again for the reward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "challenges/AbyssManager.h"
#include "challenges/ChallengesTestSupport.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/data/AbyssPlayerContainer.h"
#include "challenges/data/AbyssPlayerData.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"
#include "support/client/AccountServerTest.h"

namespace abyss_test {

using Game::AbyssPlayerData;

// One step of GetNewLayer: week is the week asked about, progress goes into LastSceneLv, and next
// is the layer expected.
struct LayerCase {
    const char* name;
    int layer;
    int rank;
    int progress;
    int week;
    int next;
};
class AbyssNewLayerTest : public ::testing::TestWithParam<LayerCase> {};

// The record is of week 10 (52 for the year's-end cases).
TEST_P(AbyssNewLayerTest, RankAndProgressMoveTheLayer) {
    const auto& c = GetParam();
    AbyssPlayerData record;
    // Picks the record's week from the one asked about: 10 and above belong to a record of week
    // 10, lower ones to a record of week 52. Asking for week 3 thus means three weeks have passed
    // over the year's end, not a step back.
    record.Week = c.week > 10 || c.week == 10 ? 10 : 52;
    record.Layer = c.layer;
    record.LastSceneLv = c.progress;
    EXPECT_EQ(record.GetNewLayer(c.rank, c.week), c.next);
}

// The first elapsed week is judged by rank and progress, and each further one costs a layer. Layer
// 2 with rank 3 and 20 passed goes to 3 after one week and back to 2 after two; layer 4 over three
// weeks gives 4 + 1 - 2 = 3. Results stay within 0 to 7.
INSTANTIATE_TEST_SUITE_P(
    Weeks, AbyssNewLayerTest,
    ::testing::Values(
        LayerCase{"SameWeekKeepsItWhateverTheRank", 2, 20, -1, 10, 2},
        LayerCase{"RankThreeWithTwentyMovesUp", 2, 3, 20, 11, 3},
        LayerCase{"RankSixWithNineteenStays", 2, 6, 19, 11, 2}, LayerCase{"RankSevenIsNotBelowSeven", 2, 7, 25, 11, 2},
        LayerCase{"RankSixteenMovesDown", 2, 16, 25, 11, 1}, LayerCase{"TooLittleProgressMovesDown", 2, 10, 9, 11, 1},
        LayerCase{"TheTopLayerIsTheCap", 7, 1, 30, 11, 7}, LayerCase{"TheBottomLayerIsTheFloor", 0, 16, 0, 11, 0},
        LayerCase{"TwoWeeksOneLayerLess", 2, 3, 20, 12, 2}, LayerCase{"TwoWeeksStayingMovesDown", 2, 6, 19, 12, 1},
        LayerCase{"TwoWeeksNeverBelowZero", 0, 16, 0, 12, 0}, LayerCase{"YearsEndWeekOneIsOneWeek", 2, 3, 20, 1, 3},
        LayerCase{"YearsEndWeekThreeIsThreeWeeks", 4, 3, 20, 3, 3}),
    [](const ::testing::TestParamInfo<LayerCase>& param) { return std::string(param.param.name); });

// Rows differ in pass time by the hour alone, which is what decides between equal progress.
std::shared_ptr<AbyssPlayerData> Row(const std::string& id, int progress, int passedAtHour) {
    auto row = std::make_shared<AbyssPlayerData>();
    row->AID = id;
    row->LastSceneLv = progress;
    row->LastPassTime = *eng::DateTime::FromYMDHMS(2026, 3, 4, passedAtHour, 0, 0);
    return row;
}

// The model's rules against the demo tables' abyss layers (three scenes a layer, type 17, no activity).
class AbyssModelTest : public gc_test::RequestsServerTest {
protected:
    // The tables have to be in place before a test asks a record for its scenes, so they are
    // loaded while the fixture is built.
    AbyssModelTest() { challenges_test::LoadDemoTablesWithScenes(services); }
    Game::AbyssManager& Abyss() { return *account->AbyssManager; }
    std::string Me() { return *Info()._id; }
};

TEST_F(AbyssModelTest, ARepliedSetIsRankedAndTheOwnRecordTaken) {
    auto reply = std::make_shared<Game::AbyssPlayerContainer>();
    // Covers the whole sort in one set: 15 comes before 12, the tie at 15 goes to the earlier pass
    // (hour 3 before hour 9), and the null row must be gone, since the loop below dereferences
    // every row left.
    reply->Datas = {Row("a", 12, 1), Row(Me(), 15, 9), Row("c", 15, 3), nullptr};
    Abyss().ApplyAbyssData(reply);
    ASSERT_EQ(Abyss().AbyssPlayerContainer, reply);
    std::vector<std::string> order;
    for (const auto& row : reply->Datas)
        order.push_back(row->AID);
    EXPECT_EQ(order, (std::vector<std::string>{"c", Me(), "a"}));
    ASSERT_TRUE(Abyss().MyPlayerData);
    EXPECT_EQ(Abyss().MyPlayerData->LastSceneLv, 15);
    // A reply without the player's record keeps the one held.
    auto other = std::make_shared<Game::AbyssPlayerContainer>();
    other->Datas = {Row("x", 1, 1)};
    const auto mine = Abyss().MyPlayerData;
    Abyss().ApplyAbyssData(other);
    EXPECT_EQ(Abyss().MyPlayerData, mine);
}

// LastSceneLv counts from 0 within the layer and -1 means nothing passed. Layer 2 holds 1706, 1707
// and 1708, so -1 has no last scene and starts at 1706, while 1 gives 1707 as last and 1708 as
// next.
TEST_F(AbyssModelTest, TheLayersScenesAreTheAbyssRowsOfItsClass) {
    AbyssPlayerData record;
    record.Layer = 2;
    record.LastSceneLv = -1;
    EXPECT_FALSE(record.LastScene());
    ASSERT_TRUE(record.NextScene());
    EXPECT_EQ(record.NextScene()->ID, "1706");
    EXPECT_TRUE(record.NextScene()->IsAbyss()) << "an abyss row without an activity is still an abyss scene";
    record.LastSceneLv = 1;
    EXPECT_EQ(record.LastScene()->ID, "1707");
    EXPECT_EQ(record.NextScene()->ID, "1708");
    // Progress beyond the layer's three scenes stays on the last one, for the last and the next
    // scene alike.
    record.LastSceneLv = 9;
    EXPECT_EQ(record.LastScene()->ID, "1708");
    EXPECT_EQ(record.NextScene()->ID, "1708");
    // A layer without rows in the table gives null for both scenes, so callers have to check.
    record.Layer = 8;
    EXPECT_FALSE(record.LastScene());
    EXPECT_FALSE(record.NextScene());
}

// No query has run, so no record is held. The callback must still be called with an error, or the
// caller would wait for an answer to a request that was not sent.
TEST_F(AbyssModelTest, AnEndedStageWithoutARecordSendsNothing) {
    ASSERT_FALSE(Abyss().MyPlayerData);
    eng::log::Capture log;
    const auto error = Await<std::shared_ptr<Game::WWWError>>([&](auto done) { Abyss().GMEndStage(done); });
    EXPECT_NE(error, nullptr);
    EXPECT_TRUE(SentTo(Game::AbyssManager::GMEndStageRoute).empty());
    EXPECT_TRUE(log.Contains(eng::log::Level::Error, "no abyss record"));
}

TEST_F(AbyssModelTest, TheSetComesWithTheRecordAndAWeekLaterTheRewardOnce) {
    // Passes on the container and drops the error, so a failed query shows up as a null result.
    const auto query = [&] {
        return Await<std::shared_ptr<Game::AbyssPlayerContainer>>([&](auto done) {
            Abyss().QueryAbyssData(
                [done](std::shared_ptr<Game::WWWError>, std::shared_ptr<Game::AbyssPlayerContainer> c) { done(c); });
        });
    };
    const auto first = query();
    ASSERT_TRUE(first);
    ASSERT_TRUE(Abyss().MyPlayerData);
    EXPECT_EQ(Abyss().MyPlayerData->Layer, 0);
    EXPECT_EQ(Abyss().MyPlayerData->LastSceneLv, -1);
    EXPECT_TRUE(first->WeekReward.empty());
    EXPECT_EQ(account->ExpeditionManager->GetRoleHPRateByScene(17, "1001"), 1.0f);

    // Twenty-one scenes passed alone in the set: rank 1, up a layer next week.
    for (int i = 0; i <= 20; ++i) {
        ASSERT_EQ(Await<std::shared_ptr<Game::WWWError>>([&](auto done) { Abyss().GMEndStage(done); }), nullptr);
        if (i == 0) {
            EXPECT_EQ(Abyss().MyPlayerData->LastSceneLv, -1) << "the held record moves only with a query";
        }
        // Needed in every round: the number sent follows from the held record, and that moves only
        // with a query. The first round sends 0 while -1 is held; after 21 rounds the record
        // stands at 20.
        query();
    }
    EXPECT_EQ(SentTo(Game::AbyssManager::GMEndStageRoute).front()["LastSceneLv"], 0);
    EXPECT_EQ(Abyss().MyPlayerData->LastSceneLv, 20);

    const int money = Info().Money;
    ASSERT_EQ(Await<std::shared_ptr<Game::WWWError>>([&](auto done) { Abyss().GMNextWeek(done); }), nullptr);
    const auto moved = query();
    ASSERT_TRUE(moved);
    // Alone in the set means rank 1, and 20 passed is enough to rise, so layer 0 becomes 1. The
    // new week starts again at -1.
    EXPECT_EQ(Abyss().MyPlayerData->Layer, 1);
    EXPECT_EQ(Abyss().MyPlayerData->LastSceneLv, -1);
    ASSERT_EQ(moved->WeekReward.size(), 1u);
    EXPECT_EQ(Info().Money, money + 1000) << "the layer-0 reward (drop 87002) handed out once";
    // A second query in the same week brings no reward, and the money stays at the sum already
    // paid.
    EXPECT_TRUE(query()->WeekReward.empty());
    EXPECT_EQ(Info().Money, money + 1000);
}

} // namespace abyss_test
