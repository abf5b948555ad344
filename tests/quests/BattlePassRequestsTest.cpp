/*
 * Runs the quest manager's battle-pass queries and claims against a development server and checks
 * both the replies and the records the manager keeps from them. The helpers turn each callback
 * into a plain result by waiting for the reply, so a test reads as a sequence of steps. Server
 * state carries over from step to step within a test: points, membership and claimed steps decide
 * what the next claim pays. The last test swaps in a client that refuses each request, to see what
 * survives a failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "events/data/BattlePassBuyRecord.h"
#include "items/data/CreateItemResult.h"
#include "net/http/HttpClient.h"
#include "net/http/HttpManager.h"
#include "net/http/WWWError.h"
#include "quests/QuestManager.h"
#include "quests/data/BattlePassData.h"
#include "quests/data/BattlePassRewardTable.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::QuestManager;

// A request layer whose every request fails with a server error.
class RefusingHttpClient final : public Game::HttpClient {
public:
    using Game::HttpClient::HttpClient;
    // Calls back before it returns, with an error and a null reply, and sends nothing. The address
    // given to the constructor is therefore never contacted.
    void request(const std::string&, nlohmann::ordered_json, Game::WWWCallback callback) override {
        callback(std::make_shared<Game::WWWError>("BattlePassError", "refused"),
                 std::shared_ptr<nlohmann::ordered_json>());
    }
};
using ItemsPtr = std::shared_ptr<Game::CreateItemResult>;

constexpr int kMember = QuestManager::BattlePassMemberReward;
constexpr int kNormal = QuestManager::BattlePassNormalReward;

// The battle-pass records and claims against the development server: steps at 100, 200 and 300 points on both
// tracks, 150 points and the normal 100 step claimed at first, no membership, a non-member cap of 20 points a day
// of the month ("BattlePassLimitPoint").
class BattlePassRequestsTest : public gc_test::RequestsServerTest {
protected:
    QuestManager& Quests() { return *account->QuestManager; }
    // The game clock reads that day of the month (January unless told) of 2026 at noon.
    void SetDay(int day, int month = 1) {
        const eng::DateTime game = *eng::DateTime::FromYMDHMS(2026, month, day, 12, 0, 0);
        // The manual clock holds UTC, so the offset of the game's time zone is taken off. Noon
        // keeps the game date well away from a change of day.
        engine->manualClock()->SetUtcNow(game.AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
    }
    bool Gm(const std::string& route, Json body = Json::object()) {
        bool done = false;
        bool ok = false;
        account->Request(route, std::move(body), [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Json>) {
            ok = !error;
            done = true;
        });
        // The wait comes first because `ok` means nothing until the callback has run. A timeout
        // and an error reply both give false.
        return WaitFor([&] { return done; }) && ok;
    }
    // The GM panel's request, sent by the client ("Value").
    bool AddPoints(int points) {
        return Await<bool>([&](auto done) {
            Quests().GM_AddPoint(points, [done](std::shared_ptr<Game::WWWError> error) { done(!error); });
        });
    }
    void QueryData() {
        bool done = false;
        Quests().QuerryBattlePassData([&] { done = true; });
        // A failed ASSERT leaves just this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(WaitFor([&] { return done; }));
    }
    void QueryBuyRecord() {
        bool done = false;
        Quests().QuerryBattlePassBuyRecord([&] { done = true; });
        ASSERT_TRUE(WaitFor([&] { return done; }));
    }
    // Gives null when the step was not paid. `score` is the points of the step and `type` its
    // track.
    ItemsPtr Claim(int score, int type) {
        return Await<ItemsPtr>([&](auto done) { Quests().GetBattlePassReward(score, type, done); });
    }
    ItemsPtr ClaimAll(int score) {
        return Await<ItemsPtr>([&](auto done) { Quests().GetBattlePassAllReward(score, done); });
    }
    // Call it again after a query instead of keeping the reference, because a reply replaces the
    // record.
    const Game::BattlePassData& Data() { return *Quests().BattlePassData; }
    // Asks for the month's table; whether the callback ran.
    bool QueryTable() {
        bool done = false;
        Quests().QueryBattlePassRewardTable([&] { done = true; });
        return WaitFor([&] { return done; });
    }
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
    ASSERT_TRUE(AddPoints(45));
    QueryData();
    // 150 + 45. The new total is seen only after the data has been queried again.
    EXPECT_EQ(Data().Value, 195);
}

// One claim pays a reached, unclaimed step of its track once and files its score; a member step needs the
// membership, a normal step of a non-member counts the points only up to the day's cap.
TEST_F(BattlePassRequestsTest, OneClaimPaysAReachedStepOnceAndFilesItsScore) {
    SetDay(10); // a cap of 200
    ASSERT_TRUE(AddPoints(100));
    QueryData();
    ASSERT_EQ(Data().Value, 250);
    // The order matters: the second row repeats the step the first has just been paid. 200 is
    // within both the 250 points and the cap of 10 * 20, while 300 is above both.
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

    // Bought straight on the server without a new query of the buy record, and the member claim
    // still succeeds.
    ASSERT_TRUE(Gm("BattlePassHandler.GM_BuyBattlePass"));
    ASSERT_NE(Claim(200, kMember), nullptr);
    EXPECT_EQ(Data().MemberRewardRecord, (std::vector<int>{200}));
    SetDay(1); // a cap of 20, which does not hold a member back
    ASSERT_NE(Claim(100, kMember), nullptr);
    QueryData();
    // The list keeps the order of the claims and is not sorted by score.
    EXPECT_EQ(Data().MemberRewardRecord, (std::vector<int>{200, 100})) << "the server keeps what was paid";
}

TEST_F(BattlePassRequestsTest, ClaimAllPaysTheReachedStepsUpToTheScoreAndLeavesTheListsToTheNextQuery) {
    SetDay(1);
    // The total is now 150 + 200 = 350, but a non-member on day 1 counts only 20 of it, which is
    // below the first step at 100.
    ASSERT_TRUE(AddPoints(200));
    const auto capped = ClaimAll(20);
    ASSERT_NE(capped, nullptr);
    // Having nothing to pay is a success with an empty list, unlike a refused single claim, which
    // gives null.
    EXPECT_TRUE(capped->Items.empty()) << "a non-member's 20 capped points reach no step";

    ASSERT_TRUE(Gm("BattlePassHandler.GM_BuyBattlePass"));
    QueryData();
    // The argument limits the claim to 250 although 350 points are held, so the two steps at 300
    // stay open. The normal 100 was claimed from the start, which leaves three.
    const auto all = ClaimAll(250);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Items.size(), 3u) << "normal 200, member 100 and 200";
    EXPECT_EQ(Data().NormalRewardRecord, (std::vector<int>{100})) << "unchanged until the next data query";
    EXPECT_TRUE(Data().MemberRewardRecord.empty()) << "unchanged until the next data query";
    QueryData();
    EXPECT_EQ(Data().NormalRewardRecord, (std::vector<int>{100, 200}));
    EXPECT_EQ(Data().MemberRewardRecord, (std::vector<int>{100, 200}));
    const auto again = ClaimAll(350);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Items.size(), 2u) << "only the 300 steps are left";
}

// A step's claim files its score on the claimed list of its own track only.
TEST_F(BattlePassRequestsTest, AClaimOfAStepFilesItsScoreOnItsOwnTrackOnly) {
    // On day 20 the cap of 400 lies above the 150 + 200 = 350 points, so it plays no part here.
    SetDay(20); // a cap of 400
    ASSERT_TRUE(AddPoints(200));
    ASSERT_TRUE(Gm("BattlePassHandler.GM_BuyBattlePass"));
    QueryData();
    ASSERT_EQ(Data().Value, 350);
    ASSERT_NE(Claim(300, kMember), nullptr);
    EXPECT_EQ(Data().MemberRewardRecord, (std::vector<int>{300}));
    EXPECT_EQ(Data().NormalRewardRecord, (std::vector<int>{100})) << "the member claim leaves the normal track";
    const auto normal = Await<ItemsPtr>(
        [&](auto done) { Quests().GetBattlePassReward(300, QuestManager::BattlePassRewardType::Normal, done); });
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(Data().NormalRewardRecord, (std::vector<int>{100, 300}));
    EXPECT_EQ(Data().MemberRewardRecord, (std::vector<int>{300})) << "the normal claim leaves the member track";
}

TEST_F(BattlePassRequestsTest, AFailedTableQueryKeepsTheTableItHadAndStillCallsBack) {
    ASSERT_NE(Quests().BattlePassTable, nullptr);
    EXPECT_EQ(Quests().BattlePassTable->Month, 1) << "a fresh manager's table";
    EXPECT_TRUE(Quests().BattlePassTable->NormalRewardItems.empty());
    // A fresh table also reads month 1, so the clock moves to July to make a loaded table differ
    // from a kept one.
    SetDay(10, 7);
    const auto server = account->HttpManager->HttpClient;
    account->HttpManager->HttpClient = std::make_shared<RefusingHttpClient>("127.0.0.1:9");
    ASSERT_TRUE(QueryTable()) << "a refused query still calls back";
    EXPECT_EQ(Quests().BattlePassTable->Month, 1) << "the fresh table is kept";

    account->HttpManager->HttpClient = server;
    ASSERT_TRUE(QueryTable());
    EXPECT_EQ(Quests().BattlePassTable->Month, 7);
    ASSERT_EQ(Quests().BattlePassTable->MemberRewardItems.size(), 3u);
    // Holding the pointer lets the check below prove that it is the same table object and not an
    // equal one loaded again.
    const auto loaded = Quests().BattlePassTable;
    account->HttpManager->HttpClient = std::make_shared<RefusingHttpClient>("127.0.0.1:9");
    ASSERT_TRUE(QueryTable());
    EXPECT_EQ(Quests().BattlePassTable, loaded) << "the loaded table is kept";
    EXPECT_EQ(Quests().BattlePassTable->Month, 7);
    // Puts the working client back, so nothing after this line meets the refusing one.
    account->HttpManager->HttpClient = server;
}

} // namespace
