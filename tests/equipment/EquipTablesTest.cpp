#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/data/LevelEventStaticData.h"
#include "engine/base/Log.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipShowStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipsetStaticData.h"
#include "items/data/ItemStaticData.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ClientTest.h"

namespace {

using Game::EquipClassStaticData;
using Game::EquipLevelGroupStaticData;
using Game::EquipsetStaticData;
using Game::EquipShowStaticData;
using Game::EquipStaticData;
using Strings = std::vector<std::string>;

// Item rows of the class steps below, with their colours.
constexpr const char* kItems = "ID,TYPE,Color\n"
                               "A1,2,2\nA2,2,3\nA3,2,4\nB1,2,2\n";

// Role R1 owns a three-step chain A1 > A2 > A3 and a one-step chain B1. R2's chain reaches back onto itself
// through a step listed twice (P). D1 is listed twice, M lists a material twice, S1 leads to a step behind
// switch 12, N1 to one without a switch and V1 to one whose switch is not a number.
constexpr const char* kClass =
    "ID,NextItemID,ExclusiveRole,CostMoney,material_1,cost_1,material_2,cost_2,material_3,cost_3,material_4,cost_4,"
    "material_5,cost_5,VersionControl\n"
    "A1,A2,R1,0,,0,,0,,0,,0,,0,\n"
    "A2,A3,R1,0,,0,,0,,0,,0,,0,\n"
    "A3,,R1,0,,0,,0,,0,,0,,0,\n"
    "B1,,R1,0,,0,,0,,0,,0,,0,\n"
    "T,,R2,0,,0,,0,,0,,0,,0,\n"
    "P,T,R2,0,,0,,0,,0,,0,,0,\n"
    "Q,P,R2,0,,0,,0,,0,,0,,0,\n"
    "P,Q,R2,0,,0,,0,,0,,0,,0,\n"
    "D1,,,100,,0,,0,,0,,0,,0,\n"
    "D1,,,200,,0,,0,,0,,0,,0,\n"
    "M,,,0,X,1,Y,2,X,7,Z,0,,4,\n"
    "S1,S2,,0,,0,,0,,0,,0,,0,\n"
    "S2,,,0,,0,,0,,0,,0,,0,12\n"
    "N1,N2,,0,,0,,0,,0,,0,,0,\n"
    "N2,,,0,,0,,0,,0,,0,,0,\n"
    "U1,GONE,,0,,0,,0,,0,,0,,0,\n"
    "V1,V2,,0,,0,,0,,0,,0,,0,\n"
    "V2,,,0,,0,,0,,0,,0,,0,twelve\n";

// E1 twice (the later row counts); class group CG has two rows of three holes, the first of them E2.
constexpr const char* kEquipment = "ID,ClassGroup,GemHole,SetID\n"
                                   "E1,CG,1,SET\n"
                                   "E1,CG,1-2,SET\n"
                                   "E2,CG,1-2-3,\n"
                                   "E3,CG,3-2-1,\n"
                                   "E4,OTHER,,\n";

constexpr const char* kSets = "SetID,SetAttrID_2,WholeGoldEffect,WholePurpleEffect\n"
                              "SET,OLD,,\n"
                              "SET,NEW,,\n";

constexpr const char* kShow = "ID,EQUIP_NAME,RoleImage\n"
                              "1101,Old,R_old\n"
                              "1101,Sword-Sword_Glow,R_1001\n";

// One level group of 40 levels.
std::string FortyLevels() {
    std::string text = "GroupID,Level,CostExp\n";
    for (int level = 1; level <= 40; ++level)
        text += "G40," + std::to_string(level) + ",10\n";
    return text;
}

class EquipTablesTest : public gc_test::ClientTest {
protected:
    void SetUp() override {
        Game::ItemStaticData::InitStaticData(kItems, true);
        EquipClassStaticData::InitStaticData(kClass, false);
        EquipStaticData::InitStaticData(kEquipment, false);
        EquipsetStaticData::InitStaticData(kSets, false);
        EquipShowStaticData::InitStaticData(kShow, true);
        EquipLevelGroupStaticData::InitStaticData(FortyLevels(), false);
    }
};

TEST_F(EquipTablesTest, DuplicateKeysFollowEachTablesRule) {
    // EquipClass keeps the first row of an id; Equipment, Equipset and EquipShow take the last.
    EXPECT_EQ(EquipClassStaticData::GetStaticData("D1")->CostMoney, 100);
    EXPECT_EQ(EquipStaticData::GetStaticData("E1")->HoleList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(EquipsetStaticData::GetStaticData("SET")->SetAttrID_2, "NEW");
    EXPECT_EQ(EquipShowStaticData::GetStaticData("1101")->EquipNameList(), (Strings{"Sword", "Sword_Glow"}));
    EXPECT_EQ(EquipShowStaticData::GetStaticData("1101")->RoleImageFullName(), "Icon/character/R_1001");
}

TEST_F(EquipTablesTest, OnlyTheShowTableKeepsItsRowsOnAnUnforcedFill) {
    EquipShowStaticData::InitStaticData("ID,EQUIP_NAME\n9,Other\n", false);
    EXPECT_NE(EquipShowStaticData::GetStaticData("1101"), nullptr);
    EXPECT_EQ(EquipShowStaticData::Table().Find("9"), nullptr);
    EquipShowStaticData::InitStaticData("ID,EQUIP_NAME\n9,Other\n", true);
    EXPECT_EQ(EquipShowStaticData::Table().Find("1101"), nullptr);

    // The other tables reload whatever the flag says.
    EquipStaticData::InitStaticData("ID\nE9\n", false);
    EXPECT_EQ(EquipStaticData::Table().Find("E1"), nullptr);
    EXPECT_NE(EquipStaticData::Table().Find("E9"), nullptr);
    EquipClassStaticData::InitStaticData("ID\nC9\n", false);
    EXPECT_EQ(EquipClassStaticData::Table().Find("A1"), nullptr);
}

TEST_F(EquipTablesTest, ARepeatedMaterialKeepsItsFirstPlaceWithItsLastCount) {
    const auto& materials = EquipClassStaticData::GetStaticData("M")->EquipClassMaterialMap();
    // Z has no count and the fifth pair no id: both are left out.
    EXPECT_EQ(materials, (EquipClassStaticData::MaterialMap{{"X", 7}, {"Y", 2}}));
}

TEST_F(EquipTablesTest, AStepBehindASwitchIsTheMaximumUntilTheSwitchIsOn) {
    const auto step = EquipClassStaticData::GetStaticData("S1");
    EXPECT_TRUE(step->IsMaxClass(""));
    EXPECT_TRUE(step->IsMaxClass(gc_test::Switches({11, 13})));
    EXPECT_FALSE(step->IsMaxClass(gc_test::Switches({12})));

    EXPECT_FALSE(EquipClassStaticData::GetStaticData("N1")->IsMaxClass(""));
    EXPECT_TRUE(EquipClassStaticData::GetStaticData("N2")->IsMaxClass(gc_test::Switches({12})));
    EXPECT_TRUE(EquipClassStaticData::GetStaticData("U1")->IsMaxClass(gc_test::Switches({12}))); // no next row
    // A switch that is not a number is never on.
    EXPECT_TRUE(EquipClassStaticData::GetStaticData("V1")->IsMaxClass(gc_test::Switches({0, 12})));
}

TEST_F(EquipTablesTest, TheMaximumLevelIsTheGroupsLastLevelUnderTheAccountsCap) {
    const auto first = EquipLevelGroupStaticData::GetStaticData("G40", 1);
    ASSERT_NE(first, nullptr);
    Game::LevelEventStaticData cap;
    cap.EuipLvRestrict = 30;
    EXPECT_EQ(first->MaxLevel(&cap), 30);
    cap.EuipLvRestrict = 50;
    EXPECT_EQ(first->MaxLevel(&cap), 40);
    EXPECT_EQ(first->MaxLevel(nullptr), 40);
    EXPECT_TRUE(EquipLevelGroupStaticData::GetStaticData("G40", 40)->IsMaxLevel(nullptr));
    EXPECT_EQ(EquipLevelGroupStaticData::GetStaticData("G40", 41), nullptr);
    EXPECT_EQ(EquipLevelGroupStaticData::GetStaticDataList("none"), nullptr);
}

TEST_F(EquipTablesTest, TheTopOfAClassGroupHasTheFirstLongestHoleList) {
    EXPECT_EQ(EquipStaticData::GetMaxClassHoleList("CG"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(EquipStaticData::GetMaxClassHoleList("OTHER").empty());
    EXPECT_TRUE(EquipStaticData::GetMaxClassHoleList("none").empty());
}

TEST_F(EquipTablesTest, HoleKindsThatAreNotWholeNumbersAreLoggedAndLeftOut) {
    eng::log::Capture log;
    EquipStaticData::InitStaticData("ID,GemHole\nEX,1--x-3\n", true);
    EXPECT_EQ(EquipStaticData::GetStaticData("EX")->HoleList(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.HasError("EX"));
}

TEST_F(EquipTablesTest, AnEmptyGoldListIsEmptyWhileAnEmptyPurpleListHoldsOneEmptyEntry) {
    const auto set = EquipsetStaticData::GetStaticData("SET");
    EXPECT_TRUE(set->WholeGoldEffectList().empty());
    EXPECT_EQ(set->WholePurpleEffectList(), (Strings{""}));
}

struct ExclusiveCase {
    const char* name;
    const char* role;
    bool simple;
    int color;
    Strings expected;
};

class ExclusiveItemsTest : public EquipTablesTest, public ::testing::WithParamInterface<ExclusiveCase> {};

TEST_P(ExclusiveItemsTest, PicksOneStepPerChain) {
    const auto& c = GetParam();
    EXPECT_EQ(EquipClassStaticData::GetExclusiveItems(c.role, c.simple, c.color), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExclusiveItemsTest,
    ::testing::Values(ExclusiveCase{"EveryRowWhenNotSimple", "R1", false, 4, {"A1", "A2", "A3", "B1"}},
                      ExclusiveCase{"TheTopsForNoColour", "R1", true, -1, {"A3", "B1"}},
                      // B1 does not match and has nothing below it: its chain adds nothing.
                      ExclusiveCase{"TheMatchingTop", "R1", true, 4, {"A3"}},
                      ExclusiveCase{"TheMatchingStepBelow", "R1", true, 3, {"A2"}},
                      ExclusiveCase{"TheFirstStepWhenNothingMatches", "R1", true, 9, {"A1"}},
                      ExclusiveCase{"NothingForAnUnknownRole", "R9", true, -1, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(EquipTablesTest, AChainThatLoopsIsWalkedUntilAStepRepeatsAndLogged) {
    eng::log::Capture log;
    // T's chain runs down T < P < Q < P (again): the walk stops at Q, the lowest step it reached.
    EXPECT_EQ(EquipClassStaticData::GetExclusiveItems("R2", true, 5), (Strings{"Q"}));
    EXPECT_TRUE(log.HasError("loops"));
}

} // namespace
