/*
 * Checks the guild level table, the check-in reward tiers kept on its rows, and the figures
 * GuildData works out from them, such as capacity, skill values and prices. A test writes a few
 * CSV rows, fills the static tables through the fixture's helpers, sets up a guild by hand and
 * compares the results. The tables are static and shared between tests, so the fixture empties the
 * level table before and after each of its tests. Levels must go in before tiers, because a tier
 * whose level has no row is dropped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "guilds/data/GuildCheckinRewardStaticData.h"
#include "guilds/data/GuildData.h"
#include "guilds/data/GuildStaticData.h"

namespace {

using Game::GuildData;
using Game::GuildStaticData;
using SkillType = Game::GuildStaticData::SkillType;

// Rows below give their nine cells in this order: 1,100,0,20,0,1,1,0,0 is level 1 with cost 100,
// capacity 20 and the neutral 1 for both price factors.
constexpr const char* kHeader = "Level,Cost,SkillCost,MemberCount,StaminaIncrease,ShopTreat,UpgradeCostOff,"
                                "PunishRateIncrease,PunishPowerIncrease\n";

class GuildTablesTest : public ::testing::Test {
protected:
    void SetUp() override { GuildStaticData::Clear(); }
    void TearDown() override { GuildStaticData::Clear(); }
    // A forced fill reads the new rows even when the table already holds some; an unforced one
    // leaves a filled table as it is.
    static void Levels(const std::string& rows) { GuildStaticData::InitStaticData(std::string(kHeader) + rows, true); }
    static void Tiers(const std::string& rows) {
        Game::GuildCheckinRewardStaticData::InitStaticData("Level,Count,DropID\n" + rows, false);
    }
};

struct LevelCase {
    const char* name;
    const char* rows;
    // The guild: its level, member count and points.
    int level;
    int count;
    int point;
    int maxCount;
    bool full;
    // Parts from full when the level has no row: with 29 members against the fallback of 30 the
    // guild is not full, yet this is expected true.
    bool memberFull;
    // Needs enough points and a row for the next level: 100 points meet a cost of 100, 99 do not,
    // and 5000 at the highest row still give false. A full guild can rise.
    bool canLevelup;
};
class GuildLevelFallbackTest : public GuildTablesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GuildLevelFallbackTest, CapacityAndLevelUpFollowTheRows) {
    const auto& param = GetParam();
    Levels(param.rows);
    GuildData guild;
    guild.Level = param.level;
    guild.Count = param.count;
    guild.Point = param.point;
    EXPECT_EQ(guild.MemberMaxCount(), param.maxCount);
    EXPECT_EQ(guild.IsFull(), param.full);
    EXPECT_EQ(guild.IsMemberFull(), param.memberFull);
    EXPECT_EQ(guild.CanLevelup(), param.canLevelup);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GuildLevelFallbackTest,
    ::testing::Values(
        LevelCase{"NoRowFullAtThirty", "1,100,0,20,0,1,1,0,0\n", 7, 30, 999, 30, true, true, false},
        LevelCase{"NoRowBelowThirty", "1,100,0,20,0,1,1,0,0\n", 7, 29, 999, 30, false, true, false},
        LevelCase{"ZeroCellIsThirty", "1,100,0,0,0,1,1,0,0\n2,0,0,25,0,1,1,0,0\n", 1, 25, 100, 30, false, false, true},
        LevelCase{"EmptyCellIsThirty", "1,100,0,,0,1,1,0,0\n2,0,0,25,0,1,1,0,0\n", 1, 30, 99, 30, true, true, false},
        LevelCase{"RowCapacity", "1,100,0,20,0,1,1,0,0\n2,0,0,25,0,1,1,0,0\n", 1, 20, 100, 20, true, true, true},
        LevelCase{"TopLevelCannotRise", "1,100,0,20,0,1,1,0,0\n2,0,0,25,0,1,1,0,0\n", 2, 3, 5000, 25, false, false,
                  false}),
    [](const auto& test) { return std::string(test.param.name); });

struct SkillCase {
    const char* name;
    const char* rows;
    SkillType type;
    int skillLevel;
    float value;
};
class GuildSkillValueTest : public GuildTablesTest, public ::testing::WithParamInterface<SkillCase> {};

// ShopTreat has its own fallback: a cell of 1 at level 3 gives way to the 0.9 of level 2, and
// stays 1 when level 2 has no row. Punish power is cut to a whole number, 1.8 becoming 1. A
// missing row means 1 for ShopTreat but 0 for stamina.
TEST_P(GuildSkillValueTest, TheValueAtTheGuildsLevelOfTheSkill) {
    const auto& param = GetParam();
    Levels(param.rows);
    GuildData guild;
    // All five entries carry the same level, so the case holds whichever entry the skill type
    // reads.
    guild.Skills = {param.skillLevel, param.skillLevel, param.skillLevel, param.skillLevel, param.skillLevel};
    EXPECT_FLOAT_EQ(guild.GetSkillValue(param.type), param.value);
}

// The last case casts 9 to the enum to reach the default of 1; its skill cells hold 5 and 0.5, so
// a value read from one of them would show.
INSTANTIATE_TEST_SUITE_P(
    Rows, GuildSkillValueTest,
    ::testing::Values(
        SkillCase{"ShopTreatFallsBackBelow", "2,0,0,0,0,0.9,1,0,0\n3,0,0,0,0,1,1,0,0\n", SkillType::ShopTreat, 3, 0.9f},
        SkillCase{"ShopTreatWithoutTheRowBelow", "3,0,0,0,0,1,1,0,0\n", SkillType::ShopTreat, 3, 1.0f},
        SkillCase{"ShopTreatLevelZeroWithoutRow", "1,0,0,0,0,0.9,1,0,0\n", SkillType::ShopTreat, 0, 1.0f},
        SkillCase{"ShopTreatZeroCellIsOne", "1,0,0,0,0,0,0,0,0\n", SkillType::ShopTreat, 1, 1.0f},
        SkillCase{"UpgradeCostOffZeroCellIsOne", "1,0,0,0,0,0,0,0,0\n", SkillType::UpgradeCostOff, 1, 1.0f},
        SkillCase{"UpgradeCostOffOfTheRow", "1,0,0,0,0,0,0.8,0,0\n", SkillType::UpgradeCostOff, 1, 0.8f},
        SkillCase{"PunishPowerTruncated", "1,0,0,0,0,1,1,0,1.8\n", SkillType::PunishPowerIncrease, 1, 1.0f},
        SkillCase{"PunishRateOfTheRow", "1,0,0,0,0,1,1,0.25,0\n", SkillType::PunishRateIncrease, 1, 0.25f},
        SkillCase{"StaminaOfTheRow", "2,0,0,0,12,1,1,0,0\n", SkillType::StaminaIncrease, 2, 12.0f},
        SkillCase{"StaminaWithoutRowIsZero", "2,0,0,0,12,1,1,0,0\n", SkillType::StaminaIncrease, 4, 0.0f},
        SkillCase{"AnotherTypeIsOne", "1,0,0,0,5,0.5,0.5,0.5,5\n", static_cast<SkillType>(9), 1, 1.0f}),
    [](const auto& test) { return std::string(test.param.name); });

// The fifth skill lies past the four stored levels and must count as level 0, so its next value
// comes from row 1.
TEST_F(GuildTablesTest, ANewGuildHoldsFourSkillLevelsAndTheFifthSkillIsAtLevelZero) {
    Levels("1,0,0,0,0,1,1,0,3\n");
    GuildData guild;
    ASSERT_EQ(guild.Skills.size(), 4U);
    for (int level : guild.Skills)
        EXPECT_EQ(level, 0);
    EXPECT_EQ(guild.SkillLevel(SkillType::PunishPowerIncrease), 0);
    EXPECT_FLOAT_EQ(guild.GetSkillValue(SkillType::PunishPowerIncrease), 0.0f) << "level 0 has no row";
    EXPECT_FLOAT_EQ(guild.GetNextSkillValue(SkillType::PunishPowerIncrease), 3.0f);
    guild.Skills = {1, 1, 1, 1, 1};
    EXPECT_FLOAT_EQ(guild.GetNextSkillValue(SkillType::PunishPowerIncrease), 1.0f) << "no row 2";
}

TEST_F(GuildTablesTest, ShopMoneyIsDiscountedAndFlooredForMoneyOnly) {
    Levels("1,0,0,0,0,0.95,1,0,0\n");
    GuildData guild;
    // The second entry is the level of the shop discount: 999 * 0.95 = 949.05, floored to 949.
    guild.Skills = {0, 1, 0, 0};
    EXPECT_EQ(guild.GetShopMoney("1", 999), 949);
    EXPECT_EQ(guild.GetShopMoney("2", 999), 999);
    guild.InitSkill();
    EXPECT_EQ(guild.GetShopMoney("1", 999), 999) << "skill level 0 has no row: no discount";
}

// The cost of leaving level n is read from row n + 1: level 0 pays the 100 of row 1, level 1 the
// 250 of row 2.
TEST_F(GuildTablesTest, SkillCostIsTheNextRowsAndZeroWithoutIt) {
    Levels("1,0,100,0,0,1,1,0,0\n2,0,250,0,0,1,1,0,0\n");
    EXPECT_EQ(GuildStaticData::GetSkillLevelUpCost(0), 100);
    EXPECT_EQ(GuildStaticData::GetSkillLevelUpCost(1), 250);
    EXPECT_EQ(GuildStaticData::GetSkillLevelUpCost(2), 0);
}

TEST_F(GuildTablesTest, ALaterRowOfALevelReplacesTheEarlierAndAnUnforcedFillKeepsTheRows) {
    Levels("1,100,0,20,0,1,1,0,0\n1,200,0,21,0,1,1,0,0\n");
    ASSERT_EQ(GuildStaticData::AllLevel(), 1U);
    EXPECT_EQ(GuildStaticData::GetStaticData(1)->Cost, 200);
    GuildStaticData::InitStaticData(std::string(kHeader) + "1,5,0,0,0,1,1,0,0\n2,5,0,0,0,1,1,0,0\n", false);
    EXPECT_EQ(GuildStaticData::AllLevel(), 1U);
}

// Tier counts are inclusive lower bounds: 12 reaches the tier of 10, exactly 20 reaches that of
// 20, and 3 reaches none.
TEST_F(GuildTablesTest, RewardTiersPickTheHighestReachedAndSkipALevelWithoutARow) {
    Levels("1,0,0,0,0,1,1,0,0\n");
    Tiers("1,5,D5\n1,10,D10\n1,20,D20\n9,1,D9\n");
    const auto row = GuildStaticData::GetStaticData(1);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->CheckinRewards.size(), 3U);
    ASSERT_TRUE(row->GetReward(12));
    EXPECT_EQ(row->GetReward(12)->DropID, "D10");
    ASSERT_TRUE(row->GetReward(20));
    EXPECT_EQ(row->GetReward(20)->DropID, "D20");
    EXPECT_FALSE(row->GetReward(3));
    EXPECT_FALSE(GuildStaticData::GetStaticData(9));
}

TEST_F(GuildTablesTest, AReloadGivesEachTierOnce) {
    const std::string tiers = "1,5,A\n1,10,B\n";
    Levels("1,0,0,0,0,1,1,0,0\n");
    Tiers(tiers);
    // A forced reload reads both tables again in registry order; a reload of the tier table alone also happens
    // (a patch that changes only it).
    Levels("1,0,0,0,0,1,1,0,0\n");
    Tiers(tiers);
    EXPECT_EQ(GuildStaticData::GetStaticData(1)->CheckinRewards.size(), 2U);
    // Tiers filled again onto rows that already hold them must replace the old ones; appending
    // would give four.
    Tiers(tiers);
    EXPECT_EQ(GuildStaticData::GetStaticData(1)->CheckinRewards.size(), 2U);
}

TEST(GuildDataTest, PermissionIsTheSameForEveryOperation) {
    GuildData guild;
    guild.Leader = "L";
    guild.ViceLeader = "V";
    for (int op = 0; op <= 8; ++op) {
        const auto operation = static_cast<GuildData::eOperating>(op);
        EXPECT_TRUE(guild.PermissionCheck("L", operation)) << op;
        EXPECT_TRUE(guild.PermissionCheck("V", operation)) << op;
        EXPECT_FALSE(guild.PermissionCheck("M", operation)) << op;
    }
    guild.ViceLeader.clear();
    EXPECT_FALSE(guild.PermissionCheck("", GuildData::eOperating::Kick)) << "no vice leader is nobody's role";
}

} // namespace
