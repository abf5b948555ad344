#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeHelper.h"
#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "events/BattlePassBuyRecord.h"
#include "items/CreateItemResult.h"
#include "quests/BattlePassData.h"
#include "quests/QuestManager.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::QuestManager;
using ItemsPtr = std::shared_ptr<Game::CreateItemResult>;

constexpr int kMember = QuestManager::BattlePassMemberReward;
constexpr int kNormal = QuestManager::BattlePassNormalReward;

// The battle-pass records and claims against the development server: steps at 100, 200 and 300 points on both
// tracks, 150 points and the normal 100 step claimed at first, no membership, a non-member cap of 20 points a day
// of the month ("BattlePassLimitPoint").
class BattlePassRequestsTest : public gc_test::RequestsServerTest {
protected:
    QuestManager& Quests() { return *account->QuestManager; }
    // The game clock reads that day of January 2026 at noon.
    void SetDay(int day) {
        const eng::DateTime game = *eng::DateTime::FromYMDHMS(2026, 1, day, 12, 0, 0);
        engine->manualClock()->SetUtcNow(game.AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
    }
    bool Gm(const std::string& route, Json body = Json::object()) {
        bool done = false;
        bool ok = false;
        account->Request(route, std::move(body), [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Json>) {
            ok = !error;
            done = true;
        });
        return WaitFor([&] { return done; }) && ok;
    }
    void QueryData() {
        bool done = false;
        Quests().QuerryBattlePassData([&] { done = true; });
        ASSERT_TRUE(WaitFor([&] { return done; }));
    }
    void QueryBuyRecord() {
        bool done = false;
        Quests().QuerryBattlePassBuyRecord([&] { done = true; });
        ASSERT_TRUE(WaitFor([&] { return done; }));
    }
    ItemsPtr Claim(int score, int type) {
        return Await<ItemsPtr>([&](auto done) { Quests().GetBattlePassReward(score, type, done); });
    }
    ItemsPtr ClaimAll(int score) {
        return Await<ItemsPtr>([&](auto done) { Quests().GetBattlePassAllReward(score, done); });
    }
    const Game::BattlePassData& Data() { return *Quests().BattlePassData; }
};

TEST_F(BattlePassRequestsTest, TheRecordsStartEmptyAndEachReplyReplacesItsOwn) {
    ASSERT_NE(Quests().BattlePassBuyRecord, nullptr);
    EXPECT_FALSE(Quests().BattlePassBuyRecord->IsMemberEnable());
    QueryData();
    EXPECT_EQ(Data().AID, Info().ID());
    EXPECT_EQ(Data().Value, 150);
    EXPECT_EQ(Data().TimeString, Game::BattlePassData::GetTimeString());
    EXPECT_EQ(Data().NormalRewardRecord, (std::vector<int>{100}));
    QueryBuyRecord();
    EXPECT_FALSE(Quests().BattlePassBuyRecord->IsMemberEnable());

    ASSERT_TRUE(Gm("BattlePassHandler.GM_BuyBattlePass"));
    QueryBuyRecord();
    EXPECT_EQ(Quests().BattlePassBuyRecord->AID, Info().ID());
    EXPECT_TRUE(Quests().BattlePassBuyRecord->IsMemberEnable()) << "bought this month";
    ASSERT_TRUE(Gm("BattlePassHandler.GM_AddPoint", {{"Point", 45}}));
    QueryData();
    EXPECT_EQ(Data().Value, 195);
}

// One claim pays a reached, unclaimed step of its track once and files its score; a member step needs the
// membership, a normal step of a non-member counts the points only up to the day's cap.
TEST_F(BattlePassRequestsTest, OneClaimPaysAReachedStepOnceAndFilesItsScore) {
    SetDay(10); // a cap of 200
    ASSERT_TRUE(Gm("BattlePassHandler.GM_AddPoint", {{"Point", 100}}));
    QueryData();
    ASSERT_EQ(Data().Value, 250);
    const struct {
        const char* name;
        int score;
        int type;
        bool paid;
    } steps[] = {
        {"a normal step within the cap", 200, kNormal, true},
        {"the same step again", 200, kNormal, false},
        {"a normal step not reached", 300, kNormal, false},
        {"a member step without membership", 100, kMember, false},
        {"no such step", 150, kNormal, false},
    };
    for (const auto& step : steps) {
        const auto paid = Claim(step.score, step.type);
        EXPECT_EQ(paid != nullptr, step.paid) << step.name;
        if (paid) {
            EXPECT_EQ(paid->Items.size(), 1u) << step.name;
        }
    }
    EXPECT_EQ(Data().NormalRewardRecord, (std::vector<int>{100, 200}));
    EXPECT_TRUE(Data().MemberRewardRecord.empty());

    ASSERT_TRUE(Gm("BattlePassHandler.GM_BuyBattlePass"));
    ASSERT_NE(Claim(200, kMember), nullptr);
    EXPECT_EQ(Data().MemberRewardRecord, (std::vector<int>{200}));
    SetDay(1); // a cap of 20, which does not hold a member back
    ASSERT_NE(Claim(100, kMember), nullptr);
    QueryData();
    EXPECT_EQ(Data().MemberRewardRecord, (std::vector<int>{200, 100})) << "the server keeps what was paid";
}

TEST_F(BattlePassRequestsTest, ClaimAllPaysTheReachedStepsUpToTheScoreAndLeavesTheListsToTheNextQuery) {
    SetDay(1);
    ASSERT_TRUE(Gm("BattlePassHandler.GM_AddPoint", {{"Point", 200}}));
    const auto capped = ClaimAll(20);
    ASSERT_NE(capped, nullptr);
    EXPECT_TRUE(capped->Items.empty()) << "a non-member's 20 capped points reach no step";

    ASSERT_TRUE(Gm("BattlePassHandler.GM_BuyBattlePass"));
    QueryData();
    const auto all = ClaimAll(250);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Items.size(), 3u) << "normal 200, member 100 and 200";
    EXPECT_EQ(Data().NormalRewardRecord, (std::vector<int>{100})) << "unchanged until the next data query";
    QueryData();
    EXPECT_EQ(Data().NormalRewardRecord, (std::vector<int>{100, 200}));
    EXPECT_EQ(Data().MemberRewardRecord, (std::vector<int>{100, 200}));
    const auto again = ClaimAll(350);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Items.size(), 2u) << "only the 300 steps are left";
}

} // namespace
