/*
 * Checks the random battle buff, from rolling its values to its text, its item list and its JSON
 * form, and then the hit counters of the battle statistics. A roll picks a row of the Name/Min/Max
 * table and draws a value within that row's range. The rows not picked stay in the buff's
 * RandomQueue, so the state of one buff carries over from roll to roll. Tests that roll fill the
 * table first, because its content decides which bonuses can appear.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <string>

#include "character/data/BattleBuff.h"
#include "character/data/BattleBuffStaticData.h"
#include "combat/CharacterBattleCalculate.h"
#include "content/LocalizationText.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "net/json/JsonSerializer.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace {

using Game::BattleBuff;
using Game::BattleBuffStaticData;

class BattleBuffTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    // Seeds the shared generator; most roll tests also pass a generator of their own with a fixed
    // seed, so their draws repeat on each run.
    void SetUp() override { Game::MathHelper::Generator().Seed(99); }
};

TEST_F(BattleBuffTest, AStageTimeOnlyTableGivesAWholeBonusFromMinBelowMax) {
    BattleBuffStaticData::InitStaticData("Name,Min,Max\nStageTime,10,31\nDEF,0,0\n", true);
    eng::Random fresh(5);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // A new buff for each roll starts without rows queued by an earlier one.
        BattleBuff buff;
        buff.RandomBuff(fresh);
        EXPECT_GE(buff.StageTime, 10);
        EXPECT_LE(buff.StageTime, 30);
        EXPECT_EQ(buff.DEF, 0);
        EXPECT_EQ(buff.CRT, 0);
        EXPECT_EQ(buff.ChangeRoleCD, 0);
        seen.insert(buff.StageTime);
    }
    // Max is exclusive for whole numbers: 10 to 30 makes 21 values, and with the fixed seed 300
    // rolls must reach them all.
    EXPECT_EQ(seen.size(), 21u);
}

TEST_F(BattleBuffTest, ADefenceRollHasTwoDecimalsAndNeverExceedsItsMax) {
    BattleBuffStaticData::InitStaticData("Name,Min,Max\nDEF,0.05,0.1\n", true);
    eng::Random fresh(6);
    for (int i = 0; i < 200; ++i) {
        BattleBuff buff;
        buff.RandomBuff(fresh);
        EXPECT_GE(buff.DEF, 0.05 - 1e-9);
        EXPECT_LE(buff.DEF, 0.1 + 1e-7);
        // Two decimals means that the value times 100 is whole: 0.07 gives 7, while 0.075 would
        // give 7.5 and fail. The tolerance is needed because most such fractions have no exact
        // binary form.
        EXPECT_NEAR(buff.DEF * 100, std::round(buff.DEF * 100), 1e-6);
    }
}

TEST_F(BattleBuffTest, AZeroRollFallsBackToTheDefenceMinimumAndWithoutADefenceRowStaysZero) {
    // ChangeRoleCD from 1 below 1 gives 0 (its Min), so the defence fallback applies.
    BattleBuffStaticData::InitStaticData("Name,Min,Max\nChangeRoleCD,0.5,0.9\nDEF,0.04,0\n", true);
    eng::Random fresh(7);
    BattleBuff buff;
    buff.RandomQueue.clear();
    for (int i = 0; i < 10; ++i) {
        buff.RandomBuff(fresh);
        // With ChangeRoleCD at 0, the roll has to leave DEF nonzero, on each of the ten rolls of
        // the same buff.
        EXPECT_FALSE(buff.DEF == 0 && buff.ChangeRoleCD == 0);
    }
    BattleBuffStaticData::InitStaticData("Name,Min,Max\nChangeRoleCD,0.5,0.9\n", true);
    // A second buff is used because the first one's queue may still hold rows of the earlier
    // table, the DEF row among them.
    BattleBuff noDef;
    noDef.RandomBuff(fresh);
    EXPECT_EQ(noDef.DEF, 0);
    EXPECT_EQ(noDef.CRT, 0);
    EXPECT_EQ(noDef.StageTime, 0);
    EXPECT_EQ(noDef.ChangeRoleCD, 0);
}

TEST_F(BattleBuffTest, TheQueueKeepsUnpickedRowsBetweenRolls) {
    BattleBuffStaticData::InitStaticData("Name,Min,Max\nCRT,0.03,0.08\nDEF,0.05,0.1\n", true);
    eng::Random fresh(8);
    BattleBuff buff;
    buff.RandomBuff(fresh);
    // The sizes match a roll that queues the two table rows and takes one out: 0 + 2 - 1 = 1, then
    // 1 + 2 - 1 = 2.
    EXPECT_EQ(buff.RandomQueue.size(), 1u);
    buff.RandomBuff(fresh);
    EXPECT_EQ(buff.RandomQueue.size(), 2u);
    EXPECT_TRUE(buff.UseBuff());
    buff.UseSTAItem = true;
    // Clear drops the rolled bonuses but keeps the item flags, and UseBuff looks only at the
    // bonuses: it is false while UseSTAItem is still set.
    buff.Clear();
    EXPECT_FALSE(buff.UseBuff());
    EXPECT_TRUE(buff.UseSTAItem);
}

TEST_F(BattleBuffTest, TheUsedItemsListTheirFixedIdsEachFollowedByADash) {
    BattleBuff buff;
    EXPECT_EQ(buff.GetUseItemsString(), "");
    buff.UseSTAItem = true;
    buff.UseMoneyDoubleItem = true;
    buff.UseHPItem = true;
    // The dash follows the last id too, so splitting this text on dashes yields an empty final
    // piece. Three flags are set but only two ids are listed.
    EXPECT_EQ(buff.GetUseItemsString(), "52-56-");
}

class BattleBuffTextTest : public BattleBuffTest {
protected:
    void SetUp() override {
        BattleBuffTest::SetUp();
        // The percent sign belongs to the DEF and CRT templates, so the code fills {0} with a bare
        // whole number.
        Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(),
                                               "KEY@VALUE\n"
                                               "UI_BattleBuff_TIME@Time +{0}\n"
                                               "UI_BattleBuff_CD@CD -{0}\n"
                                               "UI_BattleBuff_DEF@DEF +{0}%\n"
                                               "UI_BattleBuff_CRT@CRT +{0}%\n",
                                               true);
    }
    void TearDown() override { BattleBuffTest::TearDown(); }
};

TEST_F(BattleBuffTextTest, TheTextShowsEachBonusAboveZeroTruncatedToWholePercent) {
    BattleBuff buff;
    buff.DEF = 0.056;
    buff.StageTime = 12;
    // 0.056 is 5.6 percent and is cut to 5, not rounded to 6. The time line comes first although
    // DEF was set first, and the last line also ends in a newline.
    EXPECT_EQ(buff.ToString(), "Time +12\nDEF +5%\n");
}

TEST_F(BattleBuffTextTest, AgainstTheLastBuffOnlyChangedLinesShowAndTheCriticalLineWhenNothingElseDid) {
    BattleBuff last;
    last.DEF = 0.05;
    last.CRT = 0.03;
    BattleBuff now = last;
    // Nothing differs from the last buff, so the critical line stands in for an otherwise empty
    // text. Once DEF changes, that line goes and only the changed one is shown.
    EXPECT_EQ(now.ToString(&last), "CRT +3%\n");
    now.DEF = 0.07;
    EXPECT_EQ(now.ToString(&last), "DEF +7%\n");
    EXPECT_EQ(now.ToString(nullptr), now.ToString());
}

TEST_F(BattleBuffTest, TheWireFormWritesEveryFieldButTheQueueWithFlagsAsNumbers) {
    BattleBuffStaticData::InitStaticData("Name,Min,Max\nDEF,0.05,0.1\n", true);
    BattleBuff buff;
    buff.RandomBuff();
    // These fields are set after the roll, which may itself write to the buff, so the values
    // expected below are certain.
    buff.UseATKItem = true;
    buff.NowGold = 30;
    buff.ChangeRoleCD = 2;
    const nlohmann::ordered_json json = Game::JsonSerializer::SerializeToJson(buff);
    EXPECT_FALSE(json.contains("RandomQueue"));
    EXPECT_EQ(json.at("UseATKItem"), 1);
    EXPECT_EQ(json.at("UseSTAItem"), 0);
    const auto back = Game::JsonSerializer::Deserialize<BattleBuff>(json);
    ASSERT_TRUE(back);
    // Compared exactly, not within a tolerance: the rolled double must survive the trip through
    // JSON unchanged.
    EXPECT_EQ(back->DEF, buff.DEF);
    EXPECT_TRUE(back->UseATKItem);
    EXPECT_EQ(back->NowGold, 30);
    EXPECT_EQ(back->ChangeRoleCD, 2);
    EXPECT_TRUE(back->RandomQueue.empty());
}

class BattleStatisticsTest : public gc_test::EngineTest {};

TEST_F(BattleStatisticsTest, CriticalAverageAndDamagePerSecondCountFromTheStart) {
    Game::CharacterBattleCalculate stats;
    // The critical average covers critical hits only, (100 + 300) / 2 = 200, while the total of
    // 450 includes the plain 50. AddHitBy counts hits taken and leaves HitCount at 3.
    stats.AddHit(100, true);
    stats.AddHit(300, true);
    stats.AddHit(50, false);
    stats.AddHitBy(true);
    EXPECT_EQ(stats.HitCount, 3);
    EXPECT_EQ(stats.CriticalCount, 2);
    EXPECT_FLOAT_EQ(stats.CriticalDmgAvg, 200.0f);
    EXPECT_EQ(stats.總傷害, 450);
    EXPECT_EQ(stats.CriticalByCount, 1);
    // In the first second the damage is divided by 1.
    EXPECT_FLOAT_EQ(stats.DPS(), 450.0f);
    stats.Clear();
    EXPECT_EQ(stats.總傷害, 0);
    EXPECT_EQ(stats.HitCount, 0);
}

} // namespace
