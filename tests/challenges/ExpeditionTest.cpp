/*
 * Checks the expedition run at two levels: first the records alone, with damage rates, carried HP,
 * stage factors, winning and the day's reset, then the manager's requests against the development
 * server. The records store damage as percent lost, and the same numbers decide both the HP a role
 * carries on and whether a stage is won. The request tests query the run first, because the
 * manager holds none before that, and then move its level through the GM routes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "account/data/AccountData.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/data/ExpeditionData.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "core/TimeHelper.h"
#include "engine/core/Clock.h"
#include "net/http/WWWError.h"
#include "support/client/AccountServerTest.h"

namespace expedition_test {

using Game::ExpeditionData;
using Game::ExpeditionInfo;

struct RateCase {
    std::int64_t maxHP;
    std::int64_t nowHP;
    int rate;
};

// The percent is cut down, not rounded: 995 of 1000 HP is 0.5 percent lost and gives 0, and 1 of
// 1000 gives 99. A fighter with any HP left thus never reaches 100, the value IsWin asks of each
// opponent. HP below zero or above the maximum still ends at 100 or 0.
TEST(ExpeditionRecordsTest, TheDamageRateIsTheWholePercentLost) {
    // 2^31 of HP passes 32 bits once multiplied by 100.
    for (const RateCase& c : {RateCase{1000, 0, 100}, RateCase{1000, -5, 100}, RateCase{1000, 1000, 0},
                              RateCase{1000, 995, 0}, RateCase{1000, 1, 99}, RateCase{1000, 1500, 0},
                              RateCase{2147483648LL, 1073741824LL, 50}, RateCase{2147483648LL, 1, 99}}) {
        SCOPED_TRACE(std::to_string(c.maxHP) + " " + std::to_string(c.nowHP));
        Game::AttributeStaticData row;
        row.MAX_HP = c.maxHP;
        Game::CharacterData fighter;
        fighter.Attr = std::make_shared<Game::AttributeData>();
        fighter.Attr->CalculateAttr(&row, 1.0f);
        // Makes sure the factor of 1.0 left the maximum unscaled, since the expected rates are
        // worked out from c.maxHP.
        ASSERT_EQ(fighter.Attr->MAX_HP(), c.maxHP);
        fighter.DirectSetHP(c.nowHP);
        EXPECT_EQ(ExpeditionInfo::GetDamageRate(fighter), c.rate);
    }
}

TEST(ExpeditionRecordsTest, CarriedHPRatesFollowTheStage) {
    ExpeditionInfo info;
    info.Level = 3;
    info.PlayerHpMap = {{"1001", 100}, {"1002", 37}};
    info.EnemyHpMap = {{"2001", 37}};
    // The maps hold percent lost and the getters return the share left: 37 lost gives 1 - 0.37 =
    // 0.63, and a role with no entry is unhurt at 1.
    EXPECT_FLOAT_EQ(info.GetPlayRoleHPRate("1003"), 1.0f);
    EXPECT_FLOAT_EQ(info.GetPlayRoleHPRate("1001"), 0.0f);
    EXPECT_FLOAT_EQ(info.GetPlayRoleHPRate("1002"), 0.63f);
    // The stage is compared with the run's level, 3, before the map counts: below it the opponents
    // are down, above it they are unhurt, and only at stage 3 does the recorded 37 apply.
    EXPECT_FLOAT_EQ(info.GetEnemyRoleHPRate("2001", 2), 0.0f);
    EXPECT_FLOAT_EQ(info.GetEnemyRoleHPRate("2001", 3), 0.63f);
    EXPECT_FLOAT_EQ(info.GetEnemyRoleHPRate("2002", 3), 1.0f);
    EXPECT_FLOAT_EQ(info.GetEnemyRoleHPRate("2001", 4), 1.0f);
}

TEST(ExpeditionRecordsTest, TheStageFactorStaysInsideTheTable) {
    struct Case {
        int level;
        float percent;
    };
    // Level 15 (all won) and beyond read the last stage's factor rather than past the table.
    for (const Case& c : {Case{0, 0.7f}, Case{6, 1.0f}, Case{9, 1.05f}, Case{14, 1.3f}, Case{15, 1.3f}, Case{40, 1.3f},
                          Case{-1, 0.7f}}) {
        SCOPED_TRACE(c.level);
        ExpeditionInfo info;
        info.Level = c.level;
        EXPECT_FLOAT_EQ(info.NowLevelFightValuePercent(), c.percent);
    }
}

TEST(ExpeditionRecordsTest, AStageIsWonWhenEveryOpponentIsDown) {
    ExpeditionInfo info;
    // No recorded opponents means no win; otherwise a stage not yet fought would count as won.
    EXPECT_FALSE(info.IsWin());
    info.EnemyHpMap = {{"a", 100}, {"b", 100}, {"c", 99}};
    EXPECT_FALSE(info.IsWin());
    info.EnemyHpMap.erase("c");
    EXPECT_TRUE(info.IsWin());
    info.PlayerHpMap = {{"1001", 40}};
    // Moving on drops the opponents' damage, which belonged to the old stage, but keeps the
    // player's, which carries through the run. Only DayReset clears both and returns to level 0.
    info.SetToNextLevel();
    EXPECT_EQ(info.Level, 1);
    EXPECT_TRUE(info.EnemyHpMap.empty());
    EXPECT_EQ(info.PlayerHpMap.size(), 1u);
    info.DayReset("2026/3/4");
    EXPECT_EQ(info.Day, "2026/3/4");
    EXPECT_EQ(info.Level, 0);
    EXPECT_TRUE(info.PlayerHpMap.empty());
}

// A query is needed when the current level has no team at its index. With level 3, three teams
// cover 0 to 2 and one is missing, while four are enough. Level 15 has no opponent, so it needs
// none even with an empty list.
TEST(ExpeditionRecordsTest, OpponentsAreQueriedForStagesWithoutATeam) {
    struct Case {
        int level;
        int held;
        bool need;
    };
    for (const Case& c :
         {Case{15, 0, false}, Case{3, 3, true}, Case{3, 4, false}, Case{14, 14, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(c.level * 100 + c.held);
        ExpeditionData data;
        data.Info->Level = c.level;
        // Every slot shares one account object, as only the number of teams matters here.
        data.Enemys->Enemys.assign(static_cast<std::size_t>(c.held), std::make_shared<Game::AccountData>());
        EXPECT_EQ(data.NeedQueryEnemy(), c.need);
        EXPECT_EQ(data.GetEnemy(c.held) == nullptr, true);
        // With no teams held this asks for index -1, which has to give null like the index past
        // the end.
        EXPECT_EQ(data.GetEnemy(c.held - 1) != nullptr, c.held > 0);
    }
}

class ExpeditionDayTest : public gc_test::EngineTest {};

TEST_F(ExpeditionDayTest, ARunOfAnotherDayStartsOver) {
    ExpeditionInfo info;
    EXPECT_TRUE(info.NeedReset()) << "a run without a day";
    info.DayReset(Game::TimeHelper::GetDayString(Game::TimeHelper::NowTime()));
    EXPECT_FALSE(info.NeedReset());
    // The run keeps the day string it was reset with, so moving the clock one day ahead is enough
    // to make it stale.
    engine->manualClock()->SetUtcNow(engine->manualClock()->UtcNow().AddDays(1));
    EXPECT_TRUE(info.NeedReset());
}

// The day's run against the devserver: fifteen stored teams, the GM routes that win, restart and set a stage.
class ExpeditionRequestsTest : public gc_test::RequestsServerTest {
protected:
    Game::ExpeditionManager& Expedition() { return *account->ExpeditionManager; }
    // Waits for the query and passes on only the run, dropping the error, so callers must check
    // the pointer before using it.
    std::shared_ptr<ExpeditionData> Query() {
        return Await<std::shared_ptr<ExpeditionData>>([&](auto done) {
            Expedition().QueryData(
                [done](std::shared_ptr<Game::WWWError>, std::shared_ptr<ExpeditionData> data) { done(data); });
        });
    }
    // Runs a GM command that takes nothing but a callback and returns its error, null on success.
    // GMSetLevel also takes a level, so the tests await it directly.
    std::shared_ptr<Game::WWWError>
    Gm(void (Game::ExpeditionManager::*command)(Game::ExpeditionManager::ErrorCallback)) {
        return Await<std::shared_ptr<Game::WWWError>>([&](auto done) { (Expedition().*command)(done); });
    }
};

TEST_F(ExpeditionRequestsTest, TheRunOfTodayHoldsFifteenTeamsAndTheGmRoutesMoveIt) {
    // Without a held run the rate is 0, not the 1 of an unhurt role; the same call gives 1 once
    // the query has filled the manager.
    EXPECT_EQ(Expedition().GetRoleHPRateByScene(16, "1001"), 0.0f) << "no run before the first query";
    const auto run = Query();
    ASSERT_TRUE(run);
    EXPECT_EQ(Expedition().ExpeditionData, run);
    EXPECT_EQ(run->Info->Level, 0);
    ASSERT_TRUE(run->Info->Day);
    ASSERT_EQ(run->Enemys->Enemys.size(), 15u);
    EXPECT_FALSE(run->NeedQueryEnemy());
    ASSERT_TRUE(run->GetEnemy(14) && run->GetEnemy(14)->Info);
    EXPECT_FALSE(run->GetEnemy(14)->RoleMap.empty());
    EXPECT_EQ(Expedition().GetRoleHPRateByScene(16, "1001"), 1.0f);

    EXPECT_EQ(Gm(&Game::ExpeditionManager::GMEndGame), nullptr);
    // The level is read through the manager rather than from `run`, so the check holds whether a
    // reply updates the held run or replaces it.
    EXPECT_EQ(Expedition().ExpeditionData->Info->Level, 1);
    EXPECT_EQ(Gm(&Game::ExpeditionManager::GMReStartLevel), nullptr);
    // A restart replays the current stage, so the level stays at 1.
    EXPECT_EQ(Expedition().ExpeditionData->Info->Level, 1);
    const auto set = Await<std::shared_ptr<Game::WWWError>>([&](auto done) { Expedition().GMSetLevel(14, done); });
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(Expedition().ExpeditionData->Info->Level, 14);
    EXPECT_EQ(Gm(&Game::ExpeditionManager::GMEndGame), nullptr);
    EXPECT_EQ(Expedition().ExpeditionData->Info->Level, 15);
    // Past the last stage nothing advances.
    EXPECT_EQ(Gm(&Game::ExpeditionManager::GMEndGame), nullptr);
    // Asks the server again, so the unchanged level is its own and not just what the client holds.
    EXPECT_EQ(Query()->Info->Level, 15);
    EXPECT_EQ(SentTo(Game::ExpeditionManager::GMSetLevelRoute).front()["Level"], 14);
}

TEST_F(ExpeditionRequestsTest, ARefusedLevelKeepsTheHeldRun) {
    const auto run = Query();
    ASSERT_TRUE(run);
    const auto refused = Await<std::shared_ptr<Game::WWWError>>([&](auto done) { Expedition().GMSetLevel(99, done); });
    EXPECT_NE(refused, nullptr);
    // Compares the pointer as well as the level: a refused request must neither swap the held run
    // nor change it.
    EXPECT_EQ(Expedition().ExpeditionData, run);
    EXPECT_EQ(run->Info->Level, 0);
}

} // namespace expedition_test
