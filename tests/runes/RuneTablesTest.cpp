/*
 * Fills the rune tables from small inline CSV texts and checks what lookups, random draws and rune
 * arithmetic give back. The fixture fills the same tables again before each test, so a test may
 * replace one of them with its own rows without disturbing the next. Experience and attribute
 * checks build a RuneData by hand and let it find its rows through the static tables. The draw
 * checks seed a generator and assert what must hold whichever rows come out.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/data/AttributeStaticData.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "runes/data/RuneMainAttrRefrenceStaticData.h"
#include "runes/data/RuneMajorAttrGroupStaticData.h"
#include "runes/data/RuneSetStaticData.h"
#include "runes/data/RuneSubAttrGroupStaticData.h"

namespace {

using Game::RuneBasicStaticData;
using Game::RuneData;
using Game::RuneLevelGroupStaticData;

// Rune R1 grows along group G: levels 1 to 10 at 10 experience each. Its main attribute M resolves through the
// reference REF to 5 attack at every level; sub-attribute S adds the HP row at its value.
class RuneTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string levels = "GroupID,Level,Weight,CostExp\n";
        for (int level = 1; level <= 10; ++level)
            levels += "G," + std::to_string(level) + ",1,10\n";
        RuneLevelGroupStaticData::InitStaticData(levels, true);
        // SubAttrCount asks for 2 sub-attributes although group SG below holds a single row; the
        // new-rune test leans on that shortage.
        RuneBasicStaticData::InitStaticData("ID,SetID,LevelGroup,MajorAttrGroup,SubAttrGroup,SubAttrCount\n"
                                            "R1,SX,G,MG,SG,2\n",
                                            true);
        // The two rows keep attack and HP apart, so a result shows its source: ATTACK can come
        // only from the main attribute and MAX_HP only from the sub-attribute.
        Game::AttributeStaticData::InitStaticData("ID,ATTACK,MAX_HP\natk,5,0\nhp,0,100\n", true);
        Game::RuneMajorAttrGroupStaticData::InitStaticData("ID,GroupID,MainAttrRefrence,Weight\nM,MG,REF,1\n", true);
        std::string refs = "ID,Level,AttributeID,AttributeRate\n";
        for (int level = 1; level <= 10; ++level)
            refs += "REF," + std::to_string(level) + ",atk,1\n";
        Game::RuneMainAttrRefrenceStaticData::InitStaticData(refs, true);
        // ValueMin equals ValueMax, so a drawn S is 1 whatever the generator gives.
        Game::RuneSubAttrGroupStaticData::InitStaticData("ID,GroupID,AttributeID,ValueMin,ValueMax,Weight,Absolute\n"
                                                         "S,SG,hp,1,1,1,0\n",
                                                         true);
    }
    // Leaves MainAttrID and SubAttrMap empty; a test that needs attributes sets them itself.
    static RuneData Rune(int level, int exp) {
        RuneData rune;
        rune.RuneID = "R1";
        rune.Level = level;
        rune.Exp = exp;
        return rune;
    }
};

// One call of ProcessAddExp: the rune before, the experience added, then the expected level, held
// experience and return value. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct AddExpCase {
    const char* name;
    int level, exp, added;
    int levelAfter, expAfter, opened;
};

class RuneAddExpTest : public RuneTablesTest, public ::testing::WithParamInterface<AddExpCase> {};

// Each level costs 10, taken off the held experience while it covers another level: from level 2,
// adding 25 pays for 3 and 4 and leaves 5. The return value counts the levels reached that divide
// by three, so 5 to 9 passes 6 and 9 and gives 2. Arriving at level 10 drops the leftover, but a
// rune already there goes on gathering, 4 + 30 = 34.
TEST_P(RuneAddExpTest, ExperienceRaisesTheLevelOpensASlotEveryThirdLevelAndClearsAtTheTop) {
    const AddExpCase& c = GetParam();
    RuneData rune = Rune(c.level, c.exp);
    EXPECT_EQ(rune.ProcessAddExp(c.added), c.opened);
    EXPECT_EQ(rune.Level, c.levelAfter);
    EXPECT_EQ(rune.Exp, c.expAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuneAddExpTest,
                         ::testing::Values(AddExpCase{"TwoLevelsFromTwo", 2, 0, 25, 4, 5, 1},
                                           AddExpCase{"NotEnough", 2, 3, 6, 2, 9, 0},
                                           AddExpCase{"AtTheTopOnlyGathers", 10, 4, 30, 10, 34, 0},
                                           AddExpCase{"ReachingTheTopClearsTheRest", 8, 0, 95, 10, 0, 1},
                                           AddExpCase{"SixToNineOpensTwo", 5, 0, 40, 9, 0, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RuneTablesTest, TotalExpIsTheCostOfEveryLevelBelowPlusTheExperienceHeld) {
    EXPECT_EQ(Rune(1, 7).TotalExp(), 7);
    // Level 4 has paid for levels 1, 2 and 3, so 3 x 10 + 5 = 35.
    EXPECT_EQ(Rune(4, 5).TotalExp(), 35);
    EXPECT_EQ(Rune(12, 5).TotalExp(), 5) << "no level row: the experience held alone";
}

// A record without a RuneID is empty even with a main attribute set. The row lookups give null,
// while AttributeData still gives an object, filled with zeros. Added experience is kept but
// raises no level.
TEST_F(RuneTablesTest, AnEmptyRecordHasNoRowsAndNoAttributes) {
    RuneData empty;
    empty.MainAttrID = "M";
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.RuneStaticData(), nullptr);
    EXPECT_EQ(empty.RuneNowLevelStaticData(), nullptr);
    EXPECT_EQ(empty.AttributeData()->ATTACK, 0);
    EXPECT_EQ(empty.ProcessAddExp(50), 0);
    EXPECT_EQ(empty.Exp, 50);
}

TEST_F(RuneTablesTest, ARuneWithoutAResolvingMainAttributeHasNoAttributesAtAll) {
    RuneData rune = Rune(3, 0);
    // S scales the hp row, 2.0 x 100 = 200; "gone" has no row and adds nothing, without spoiling
    // the rest.
    rune.SubAttrMap = {{"S", 2.0f}, {"gone", 5.0f}};
    rune.MainAttrID = "M";
    EXPECT_EQ(rune.AttributeData()->ATTACK, 5);
    EXPECT_EQ(rune.AttributeData()->MAX_HP, 200);
    rune.MainAttrID = "unknown";
    EXPECT_EQ(rune.AttributeData()->ATTACK, 0);
    EXPECT_EQ(rune.AttributeData()->MAX_HP, 0);
}

TEST_F(RuneTablesTest, EveryFillReloadsWhateverTheFlag) {
    // The flag is false here, yet R1 from the setup is gone afterwards: a fill replaces the table
    // and does not add to it.
    RuneBasicStaticData::InitStaticData("ID,SetID\nR2,SY\n", false);
    EXPECT_EQ(RuneBasicStaticData::GetStaticData("R1"), nullptr);
    EXPECT_NE(RuneBasicStaticData::GetStaticData("R2"), nullptr);
    // The rows are out of order, so MaxLevel has to be the highest level, 7, and not the last
    // row's 3.
    RuneLevelGroupStaticData::InitStaticData("GroupID,Level\nH,0\nH,7\nH,3\n", false);
    EXPECT_EQ(RuneLevelGroupStaticData::GetStaticDataList("G"), nullptr);
    EXPECT_EQ(RuneLevelGroupStaticData::GetStaticData("H", 3)->MaxLevel(), 7);
    EXPECT_TRUE(RuneLevelGroupStaticData::GetStaticData("H", 7)->IsMaxLevel());
    // B repeats; the ids come back once each in order of first appearance, not sorted.
    Game::RuneSetStaticData::InitStaticData("SetID\nB\nA\nB\nC\n", false);
    EXPECT_EQ(Game::RuneSetStaticData::GetAllSetIDs(), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(RuneTablesTest, DrawsFromGroupsWithoutRowsGiveTheirDefaults) {
    eng::Random random(7);
    EXPECT_EQ(RuneLevelGroupStaticData::CreateLevelByGroup("none", random), 1);
    EXPECT_EQ(Game::RuneMajorAttrGroupStaticData::CreateIDByGroup("none", random), "");
    EXPECT_TRUE(Game::RuneSubAttrGroupStaticData::CreateRuneValueDataByGroup("none", 3, random).empty());
    EXPECT_EQ(RuneBasicStaticData::CreateRuneData("none"), nullptr);
}

TEST_F(RuneTablesTest, SubAttributesGiveTheAbsoluteRowsFirstAndNeverARowTwice) {
    // The A rows have weight 0 and still come out, because Absolute puts them ahead of the
    // weighted choice; the W rows share the places left. Equal bounds pin A2 to 4 and A1 to 3.
    Game::RuneSubAttrGroupStaticData::InitStaticData("ID,GroupID,AttributeID,ValueMin,ValueMax,Weight,Absolute\n"
                                                     "W1,SG,hp,1,2,1,0\n"
                                                     "A1,SG,hp,3,3,0,1\n"
                                                     "W2,SG,hp,1,2,1,0\n"
                                                     "A2,SG,hp,4,4,0,2\n",
                                                     true);
    // Twenty seeds, since a repeated or misplaced row could stay hidden in one lucky draw.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        eng::Random random(seed);
        const auto three = Game::RuneSubAttrGroupStaticData::CreateRuneValueDataByGroup("SG", 3, random);
        ASSERT_EQ(three.size(), 3u);
        EXPECT_FLOAT_EQ(three.at("A2"), 4.0f);
        EXPECT_FLOAT_EQ(three.at("A1"), 3.0f);
        // Three places less A2 and A1 leave one, which goes to either W1 or W2.
        const float weighted = three.count("W1") ? three.at("W1") : three.at("W2");
        EXPECT_GE(weighted, 1.0f);
        EXPECT_LE(weighted, 2.0f);
        // Asking for 9 from four rows gives four; no row is drawn again to make up the number.
        EXPECT_EQ(Game::RuneSubAttrGroupStaticData::CreateRuneValueDataByGroup("SG", 9, random).size(), 4u);
        const auto one = Game::RuneSubAttrGroupStaticData::CreateRuneValueDataByGroup("SG", 1, random);
        EXPECT_EQ(one.count("A2"), 1u) << "the largest Absolute comes first";
    }
}

TEST_F(RuneTablesTest, ANewRuneIsDrawnFromItsRowsGroups) {
    // CreateRuneData takes no generator, so the shared one is seeded to keep the run repeatable.
    Game::MathHelper::Generator().Seed(3);
    const auto rune = RuneBasicStaticData::CreateRuneData("R1");
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->RuneID, "R1");
    EXPECT_GE(rune->Level, 1);
    EXPECT_LE(rune->Level, 10);
    EXPECT_EQ(rune->MainAttrID, "M");
    EXPECT_EQ(rune->SubAttrMap, (std::map<std::string, float>{{"S", 1.0f}})) << "one row, asked for two";
    EXPECT_EQ(rune->Exp, 0);
}

} // namespace
