/*
 * Checks account rules that need no server reply: money, gold, energy, head touches, experience
 * and the level table. The tests write a starting state straight into Info(), call an operation on
 * it or on the account, and read the fields back. Changes made through the account are also
 * reported to the quest manager's ProgressLog, which the money test and one energy test inspect.
 * Timed rules are driven by setting the last-step time back from the current game time, so nothing
 * has to wait. The expected numbers depend on the level rows the fixture supplies.
 */
#include <gtest/gtest.h>

#include "AccountFixture.h"
#include "items/ItemManager.h"
#include "items/data/RecoverItemData.h"
#include "quests/QuestManager.h"

namespace {

using account_test::AccountTest;
using Game::AccountInfo;
using Game::QuestManager;
using QuestType = Game::QuestManager::QuestType;

// ---- currencies ----

struct MoneyCase {
    int start;
    int amount;
    int expected;
    // The type follows the sign of the amount, with 0 counted as a cost.
    QuestType reported;
    // Wider than int because the size of the lowest int, 2'147'483'648, does not fit in an int.
    long long reportedValue;
};

class MoneyTest : public AccountTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyTest, ClampsToTheCurrencyRangeAndReportsTheChange) {
    const auto& c = GetParam();
    Info().Money = c.start;
    account->AddMoney(c.amount);
    EXPECT_EQ(Info().Money, c.expected);
    // One report per call is expected, even for an amount of 0. The fatal form guards the index
    // below: with an empty log the test ends here.
    ASSERT_EQ(account->QuestManager->ProgressLog.size(), 1u);
    EXPECT_EQ(account->QuestManager->ProgressLog[0].type, static_cast<int>(c.reported));
    EXPECT_EQ(account->QuestManager->ProgressLog[0].value, c.reportedValue);
}

// Money stays within 0 to 2'000'000'000, but the report carries the requested amount, not the
// applied part: 30 - 50 stops at 0 and still reports 50. Adding 2'147'483'647 at the cap would
// overflow a 32-bit sum, so the rule needs wider arithmetic. The lowest int is written as a
// subtraction because 2'147'483'648 is not an int literal.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyTest,
    ::testing::Values(MoneyCase{100, 0, 100, QuestType::CostMoney, 0}, MoneyCase{100, 50, 150, QuestType::GetMoney, 50},
                      MoneyCase{1'999'999'990, 20, 2'000'000'000, QuestType::GetMoney, 20},
                      MoneyCase{2'000'000'000, 2'147'483'647, 2'000'000'000, QuestType::GetMoney, 2'147'483'647},
                      MoneyCase{30, -50, 0, QuestType::CostMoney, 50},
                      MoneyCase{0, -2'147'483'647 - 1, 0, QuestType::CostMoney, 2'147'483'648LL}));

struct GoldCase {
    int free;
    int real;
    int amount;
    int expectedFree;
    int expectedReal;
};

class GoldTest : public AccountTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldTest, SplitsTheTotalBetweenTheFreeAndThePaidPart) {
    const auto& c = GetParam();
    Info().FreeGold = c.free;
    Info().RealGold = c.real;
    account->AddGold(c.amount);
    EXPECT_EQ(Info().FreeGold, c.expectedFree);
    EXPECT_EQ(Info().RealGold, c.expectedReal);
}

// The total is held within 0 to 2'000'000'000; the paid part is kept as far as the total allows
// and the free part takes the rest. 100 + 500 + 2'000'000'000 is cut to the cap, which leaves
// 1'999'999'500 free beside 500 paid. At the cap a gain changes neither part.
INSTANTIATE_TEST_SUITE_P(Cases, GoldTest,
                         ::testing::Values(GoldCase{10, 20, 5, 15, 20},  // a gain goes to the free part
                                           GoldCase{10, 20, -5, 5, 20},  // a cost takes the free part first
                                           GoldCase{10, 20, -15, 0, 15}, // then the paid part
                                           GoldCase{10, 20, -30, 0, 0},  // a total of 0 clears both
                                           GoldCase{10, 20, -100, 0, 0}, // below 0 too
                                           GoldCase{100, 500, 2'000'000'000, 1'999'999'500, 500},
                                           GoldCase{0, 2'000'000'000, 2'147'483'647, 0, 2'000'000'000},
                                           GoldCase{1'999'999'000, 1'000, 2'147'483'647, 1'999'999'000, 1'000}));

TEST_F(AccountTest, GoldSetterBelowThePaidPartMovesTheWholeTotalToIt) {
    Info().FreeGold = 10;
    Info().RealGold = 50;
    // 30 is less than the 50 paid, so the free part drops to 0 and the paid part is lowered until
    // the two add up to 30.
    Info().SetGold(30);
    EXPECT_EQ(Info().FreeGold, 0);
    EXPECT_EQ(Info().RealGold, 30);
}

// ---- energy ----

TEST_F(AccountTest, RegenerationAddsWholeStepsAndKeepsTheRunningPartOfAStep) {
    Info().Energy = 50; // cap 60 at level 1
    const auto start = Game::TimeHelper::NowTime() - eng::TimeSpan::FromSeconds(1000);
    Info().LastEnergyTime = start;
    // A step is 300 seconds. 1000 seconds hold three whole steps, so Energy gains 3 and the clock
    // moves 900 seconds. The other 100 count toward the next point, due in 200; setting the clock
    // to the current time would lose them.
    EXPECT_TRUE(Info().UpdateEnergyByTime());
    EXPECT_EQ(Info().Energy, 53);
    EXPECT_EQ(Info().LastEnergyTime, start + eng::TimeSpan::FromSeconds(900));
    EXPECT_DOUBLE_EQ(Info().GetEnergyNextUpdatSecond(), 200);
}

TEST_F(AccountTest, RegenerationStopsAtTheCapButStillMovesTheStepClock) {
    Info().Energy = 59;
    const auto start = Game::TimeHelper::NowTime() - eng::TimeSpan::FromSeconds(1000);
    Info().LastEnergyTime = start;
    // Three steps would give 62, which is cut to 60. The 900 seconds are still used up, so time
    // spent at the cap is not saved for later.
    EXPECT_TRUE(Info().UpdateEnergyByTime());
    EXPECT_EQ(Info().Energy, 60);
    EXPECT_EQ(Info().LastEnergyTime, start + eng::TimeSpan::FromSeconds(900));
}

TEST_F(AccountTest, FullEnergyDoesNotRegenerateAndASpendStartsAFreshStep) {
    Info().Energy = 70; // a reward may lift energy above the cap
    const auto start = Game::TimeHelper::NowTime() - eng::TimeSpan::FromSeconds(5000);
    Info().LastEnergyTime = start;
    EXPECT_FALSE(Info().UpdateEnergyByTime());
    EXPECT_EQ(Info().LastEnergyTime, start);

    Info().Energy = 60;
    Step(1, 7.0f);
    // Dropping below the cap restarts the step at the current time. With the old time kept, 5000
    // seconds would count as 16 steps and give the spent point straight back.
    account->AddEnergy(-1);
    EXPECT_EQ(Info().Energy, 59);
    EXPECT_EQ(Info().LastEnergyTime, Game::TimeHelper::NowTime());
    EXPECT_DOUBLE_EQ(Info().GetEnergyNextUpdatSecond(), 300);
    EXPECT_DOUBLE_EQ(Info().GetMaxEnergyFullRemainTime(), 300);
}

TEST_F(AccountTest, ACostLargerThanTheEnergyLeavesZeroAndReportsTheCost) {
    Info().Energy = 5;
    account->AddEnergy(-8);
    EXPECT_EQ(Info().Energy, 0);
    ASSERT_EQ(account->QuestManager->ProgressLog.size(), 1u);
    EXPECT_EQ(account->QuestManager->ProgressLog[0].type, static_cast<int>(QuestType::CostEnergy));
    // The full cost of 8 is reported although only 5 could be taken.
    EXPECT_EQ(account->QuestManager->ProgressLog[0].value, 8);
}

TEST_F(AccountTest, EnergyCapWithoutALevelRowCountsOnlyTheBonuses) {
    Info().Level = 42;
    Info().GuildEnergy = 4;
    Info().PetAddMaxEnergy = 3;
    EXPECT_EQ(Info().MaxEnergy(), 7);
    Info().Energy = 0;
    Info().LastEnergyTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromSeconds(3000);
    // 3000 seconds hold ten steps, but the cap of 4 + 3 stops the gain at 7.
    EXPECT_TRUE(Info().UpdateEnergyByTime());
    EXPECT_EQ(Info().Energy, 7);
}

TEST_F(AccountTest, HeadTouchesRegenerateUpToTheCapWithoutTouchingTheClockOnAGift) {
    Info().TouchHead = 1;
    const auto start = Game::TimeHelper::NowTime() - eng::TimeSpan::FromSeconds(1300);
    Info().LastTouchHeadTime = start;
    // A head-touch step is 600 seconds: 1300 hold two of them, so the count goes from 1 to 3 and
    // 100 seconds stay on the clock.
    EXPECT_TRUE(Info().UpdateTouchHeadByTime());
    EXPECT_EQ(Info().TouchHead, 3);
    EXPECT_EQ(Info().LastTouchHeadTime, start + eng::TimeSpan::FromSeconds(1200));
    // 3 + 10 is cut to the cap of 5.
    Info().AddTouchHead(10);
    EXPECT_EQ(Info().TouchHead, 5);
    EXPECT_EQ(Info().LastTouchHeadTime, start + eng::TimeSpan::FromSeconds(1200));
    Info().AddTouchHead(-9);
    EXPECT_EQ(Info().TouchHead, 0);
}

// ---- experience ----

TEST_F(AccountTest, ATwoLevelGainAddsBothRowsEnergyAndKeepsTheRest) {
    Info().Level = 1;
    Info().Exp = 0;
    Info().Energy = 10;
    // Level 1 takes 100 and level 2 takes 200, so 350 ends at level 3 with 50 left over.
    EXPECT_TRUE(Info().AddExp(350, ""));
    EXPECT_EQ(Info().Level, 3);
    EXPECT_EQ(Info().Exp, 50);
    EXPECT_EQ(Info().Energy, 10 + 5 + 7);
}

TEST_F(AccountTest, ExperienceAtTheReachableMaximumIsDiscarded) {
    Info().Level = 4; // level 5 needs switch 3, which is off
    Info().Exp = 120;
    // The 120 already held is cleared along with the 1000 gained, and the result is false because
    // no level was reached.
    EXPECT_FALSE(Info().AddExp(1000, ""));
    EXPECT_EQ(Info().Level, 4);
    EXPECT_EQ(Info().Exp, 0);
}

TEST_F(AccountTest, ALevelUpRefillsBattlePointsOnlyWhenBelowTheMaximum) {
    auto bp = std::make_shared<Game::RecoverItemData>();
    account->ItemManager->RecoverItemMap_byID["10"] = bp;
    bp->Count = 30;
    account->AddExp(100, "");
    EXPECT_EQ(Info().Level, 2);
    EXPECT_EQ(bp->Count, 120);

    bp->Count = 150;
    // 200 is exactly what level 2 needs, so this is a second level-up. Simply assigning the
    // maximum would take away points held above it.
    account->AddExp(200, "");
    EXPECT_EQ(Info().Level, 3);
    EXPECT_EQ(bp->Count, 150);
}

// ---- level table ----

TEST_F(AccountTest, ASwitchedOffNextLevelStopsTheWalkEvenWithHigherRows) {
    EXPECT_EQ(Game::LevelEventStaticData::GetNextStaticData(4, ""), nullptr);
    ASSERT_NE(Game::LevelEventStaticData::GetMaxStaticData(1, ""), nullptr);
    EXPECT_EQ(Game::LevelEventStaticData::GetMaxStaticData(1, "")->Level, 4);
    // Switch 3 on: bit 3 of the first byte ("CA==" is 0x08).
    EXPECT_EQ(Game::LevelEventStaticData::GetMaxStaticData(1, "CA==")->Level, 5);
}

} // namespace
