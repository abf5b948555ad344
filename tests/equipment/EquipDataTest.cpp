/*
 * Checks the arithmetic of a single piece of equipment on small tables written for the purpose:
 * levelling, attributes, gem holes and the random draw behind a new piece. SetUp() replaces the
 * static tables that the lookups share, and Piece() makes a record tied to them by its EquipID.
 * Random results are checked by their ids and value ranges, and by repeating a draw from the same
 * seed.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/data/LevelEventStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipMainAttrRefrenceStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipSubAttrGroupStaticData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::EquipData;
using Game::EquipStaticData;
using Game::EquipSubAttrGroupStaticData;

// A piece of the three-level group G3 (100 and 200 experience to leave levels 1 and 2), with three holes, base
// attributes B at rate 1.5 and level attributes L at the reference rate of REF.
class EquipDataTest : public gc_test::ClientTest {
protected:
    void SetUp() override {
        // E has three holes, written as a list with dashes, and draws three sub attributes. BARE
        // leaves those cells empty or 0, to show a piece that gets neither.
        EquipStaticData::InitStaticData("ID,LevelGroup,GemHole,BaseAttribute,AttributeRate,LevelAttribute,"
                                        "LevelRefrenceID,SubAttrGroup,SubAttrCount\n"
                                        "E,G3,1-2-3,B,1.5,L,REF,SG,3\n"
                                        "BARE,G3,,,1,,,,0\n",
                                        true);
        // The group ends at level 3, so reaching the top from level 1 costs 100 + 200 = 300.
        Game::EquipLevelGroupStaticData::InitStaticData("GroupID,Level,CostExp\nG3,1,100\nG3,2,200\nG3,3,0\n", true);
        // There is no row for level 3, which lets a test see a piece whose level has no reference
        // rate.
        Game::EquipMainAttrRefrenceStaticData::InitStaticData("ID,Level,AttributeRate\nREF,1,2\nREF,2,3\n", true);
        Game::AttributeStaticData::InitStaticData("ID,ATTACK,DEFENSE\nB,10,4\nL,5,0\n", true);
        EquipSubAttrGroupStaticData::InitStaticData("ID,GroupID,AttributeID,ValueMin,ValueMax,Weight,Absolute\n"
                                                    // Two absolute rows (the higher first), then weighted picks of W.
                                                    "A1,SG,L,1,2,0,1\nA2,SG,L,10,20,0,2\nW,SG,L,100,200,1,0\n"
                                                    // One weighted row only, and rows that weigh nothing.
                                                    "ONE,SINGLE,L,1,2,5,0\nZ1,ZERO,L,1,2,0,0\nZ2,ZERO,L,1,2,0,0\n",
                                                    true);
    }
    static EquipData Piece(int level, int exp) {
        EquipData piece;
        piece.EquipID = "E";
        piece.Level = level;
        piece.Exp = exp;
        return piece;
    }
};

struct ExpCase {
    const char* name;
    int level;
    int exp;
    int added;
    std::optional<int> accountCap; // EuipLvRestrict of the account level row; none: no row
    int wantLevel;
    int wantExp;
    // What the levels below have cost plus the experience held now: level 3 with 10 left gives 100
    // + 200 + 10 = 310.
    int wantTotal;
};

class ProcessAddExpTest : public EquipDataTest, public ::testing::WithParamInterface<ExpCase> {};

TEST_P(ProcessAddExpTest, ClimbsWhileTheExperiencePaysUpToTheCap) {
    const auto& c = GetParam();
    Game::LevelEventStaticData row;
    if (c.accountCap) row.EuipLvRestrict = *c.accountCap;
    EquipData piece = Piece(c.level, c.exp);
    // Without a cap a null row is passed, which is not the same as a row whose limit is 0: null
    // leaves the group's last level as the only cap.
    piece.ProcessAddExp(c.added, c.accountCap ? &row : nullptr);
    EXPECT_EQ(piece.Level, c.wantLevel);
    EXPECT_EQ(piece.Exp, c.wantExp);
    EXPECT_EQ(piece.TotalExp(), c.wantTotal);
}

// The lower of the two caps wins: with an account cap of 2, the 350 pay 100 for level 2 and the
// other 250 are dropped. Dropping goes with arriving at the cap, so a piece that already stands
// there keeps the 80 it is given.
INSTANTIATE_TEST_SUITE_P(Cases, ProcessAddExpTest,
                         ::testing::Values(
                             // 250 after the first step, 50 after the second, dropped at the cap.
                             ExpCase{"ClimbsToTheCapAndDropsTheRest", 1, 0, 350, std::nullopt, 3, 0, 300},
                             ExpCase{"StopsAtTheAccountsCap", 1, 0, 350, 2, 2, 0, 100},
                             ExpCase{"KeepsWhatDoesNotPayForALevel", 1, 0, 50, 9, 1, 50, 50},
                             ExpCase{"APieceAtItsCapKeepsWhatItIsGiven", 3, 0, 80, std::nullopt, 3, 80, 380},
                             ExpCase{"TotalCountsTheLevelsBelow", 3, 10, 0, std::nullopt, 3, 10, 310}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(EquipDataTest, WithoutAnEquipmentRowExperienceOnlyAddsUp) {
    EquipData piece = Piece(1, 5);
    piece.EquipID = "missing";
    piece.ProcessAddExp(500, nullptr);
    // With no row there is no level group and so no cost to pay: 5 + 500 stays as plain
    // experience, and the total equals it.
    EXPECT_EQ(piece.Level, 1);
    EXPECT_EQ(piece.Exp, 505);
    EXPECT_EQ(piece.TotalExp(), 505);
}

TEST_F(EquipDataTest, MainAttributesAreTheBaseAtItsRatePlusTheLevelRowAtTheReferenceRate) {
    // Level 2: 10 x 1.5 + 5 x 3 attack, 4 x 1.5 defence; level 3 has no reference row.
    EXPECT_EQ(Piece(2, 0).AttributeStaticData()->ATTACK, 30);
    EXPECT_EQ(Piece(2, 0).AttributeStaticData()->DEFENSE, 6);
    // The missing rate makes the level part add nothing, which leaves the base of 10 x 1.5 = 15.
    EXPECT_EQ(Piece(3, 0).AttributeStaticData()->ATTACK, 15);
    EquipData none = Piece(1, 0);
    none.EquipID = "missing";
    // An unknown equipment id still gives an attribute object, filled with zeros, so the caller
    // can read it without a null check.
    EXPECT_EQ(none.AttributeStaticData()->ATTACK, 0);
}

TEST_F(EquipDataTest, SubAttributesMultiplyTheirRowsAndSkipUnknownIds) {
    EquipData piece = Piece(1, 0);
    // The keys name rows of the sub attribute table, and each value multiplies the attribute row
    // that its entry points to. The unknown key carries a large factor, so counting it would show
    // clearly in the sum.
    piece.SubAttrMap = {{"A1", 2.5f}, {"W", 1.0f}, {"unknown", 9.0f}};
    EXPECT_EQ(piece.SubAttributeStaticData()->ATTACK, 17); // 5 x 2.5 rounded down, plus 5
}

TEST_F(EquipDataTest, FreeHolesAreEmptyEntriesAndHolesPastTheList) {
    EquipData piece = Piece(1, 0);
    piece.GemItemIDList = {"gem", ""};
    // Holes are numbered from 1. The first holds a gem, the second is an empty entry, and the
    // third lies past the end of the two-entry list but still exists in the equipment row.
    EXPECT_EQ(piece.EmptyHoles(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(piece.HasAnyGem());
    piece.GemItemIDList = {"", ""};
    // Empty entries only reserve places, so a list that is not empty does not by itself mean that
    // there is a gem.
    EXPECT_FALSE(piece.HasAnyGem());
    EXPECT_EQ(piece.EmptyHoles(), (std::vector<int>{1, 2, 3}));
}

TEST_F(EquipDataTest, AbsoluteRowsComeFirstHighestFirstThenWeightedPicks) {
    // The seed is arbitrary: the checks below hold for any draw, as W is the only row of its group
    // with a weight.
    eng::Random random(11);
    const auto one = EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup("SG", 1, {}, random);
    ASSERT_EQ(one.size(), 1u);
    // A2 has the higher absolute rank, 2 against 1, so it takes the single place before A1 does.
    EXPECT_TRUE(one.count("A2"));
    const auto two = EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup("SG", 2, {}, random);
    EXPECT_EQ(two.size(), 2u);
    EXPECT_TRUE(two.count("A2") && two.count("A1"));
    const auto three = EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup("SG", 3, {}, random);
    ASSERT_EQ(three.size(), 3u);
    // Values are drawn from the row's range with the lower end included and the upper end left
    // out.
    EXPECT_GE(three.at("A2"), 10.0f);
    EXPECT_LT(three.at("A2"), 20.0f);
    EXPECT_GE(three.at("A1"), 1.0f);
    EXPECT_LT(three.at("A1"), 2.0f);
    EXPECT_GE(three.at("W"), 100.0f);
    EXPECT_LT(three.at("W"), 200.0f);

    // An absolute row already present joins the weighted ones (it weighs nothing here, so W is picked).
    const auto present = EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup("SG", 2, {"A2"}, random);
    // A1 takes the first place as the one absolute row not yet present. The second is a weighted
    // pick between A2 with weight 0 and W with weight 1, so it must be W.
    EXPECT_EQ(present.size(), 2u);
    EXPECT_TRUE(present.count("A1") && present.count("W"));
}

TEST_F(EquipDataTest, ARowPickedTwiceHoldsTheSumAndWeightsOfNothingAddNothing) {
    eng::Random random(5);
    const auto twice = EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup("SINGLE", 2, {}, random);
    // The result is keyed by row id, so asking for two picks can give fewer than two entries.
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_GE(twice.at("ONE"), 2.0f); // two values of [1, 2)
    EXPECT_LT(twice.at("ONE"), 4.0f);
    // When the weights add up to 0 no row can be picked, and the draw ends with an empty result
    // although three were asked for. A group without rows ends the same way.
    EXPECT_TRUE(EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup("ZERO", 3, {}, random).empty());
    EXPECT_TRUE(EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup("none", 3, {}, random).empty());
}

TEST_F(EquipDataTest, ANewPieceIsLevelOneWithAFreshDrawAndOneFreeEntryPerHole) {
    // CreateEquipData takes no generator and uses the shared one, so the seed has to be set there.
    Game::MathHelper::Generator().Seed(3);
    const auto piece = EquipStaticData::CreateEquipData("E", "1101");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->EquipID, "E");
    EXPECT_EQ(piece->ItemID, "1101");
    EXPECT_EQ(piece->Level, 1);
    EXPECT_EQ(piece->Exp, 0);
    EXPECT_EQ(piece->GemItemIDList, (std::vector<std::string>{"", "", ""}));
    // The three draws end up as three entries because they fall on different rows: A2, A1 and W.
    EXPECT_EQ(piece->SubAttrMap.size(), 3u);
    // The draw is the shared generator's: the same seed makes the same piece.
    Game::MathHelper::Generator().Seed(3);
    // Seeding again rewinds the generator; without that, the second piece would continue the
    // sequence and get other values.
    EXPECT_EQ(EquipStaticData::CreateEquipData("E", "1101")->SubAttrMap, piece->SubAttrMap);

    const auto bare = EquipStaticData::CreateEquipData("BARE", "x");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->SubAttrMap.empty());
    EXPECT_TRUE(bare->GemItemIDList.empty());
    // An unknown equipment id gives null and not an empty piece, so callers have to check the
    // result.
    EXPECT_EQ(EquipStaticData::CreateEquipData("missing", "x"), nullptr);
}

} // namespace
