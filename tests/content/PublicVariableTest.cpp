/*
 * Pins down how a table of named constants turns rows of text into typed values. The accessors and
 * the table behind them are static, so the fixture clears the table before and after each test;
 * otherwise rows would carry over into the next one. Tests fill the table from text written in
 * place, then read the constants back through accessors that give a default when a name has no
 * row. The last test reads the resource file itself, so it also depends on the environment it runs
 * in.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/PublicVariableStaticData.h"

using Game::PublicVariableStaticData;

namespace {

class PublicVariableTest : public ::testing::Test {
protected:
    void SetUp() override { PublicVariableStaticData::Clear(); }
    void TearDown() override { PublicVariableStaticData::Clear(); }
    // Takes the data rows alone, their cells in the order name, number, text, and puts the header
    // in front. The load is forced, so it replaces whatever the table held.
    static void Load(const std::string& rows) {
        PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\n" + rows, true);
    }
};

TEST_F(PublicVariableTest, MissingConstantsReadAsZeroAndEmptyText) {
    EXPECT_EQ(PublicVariableStaticData::CRT_POWER(), 0.0f);
    EXPECT_EQ(PublicVariableStaticData::BagMaxSize(), 0);
    EXPECT_EQ(PublicVariableStaticData::BPStaticID(), "");
    EXPECT_EQ(PublicVariableStaticData::RuneItemID(), "0");
    EXPECT_EQ(PublicVariableStaticData::FirstAddGoldDropID(), "0");
    // An unknown name gives a blank row, not null, so its fields can be read without a check.
    // Asking for it adds nothing to the table: the count below is still 0.
    const auto blank = PublicVariableStaticData::GetStaticData("NoSuchName");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->VARIABLE, "");
    EXPECT_EQ(blank->VALUE, 0.0f);
    EXPECT_EQ(PublicVariableStaticData::Count(), 0u);
}

TEST_F(PublicVariableTest, DropsUnnamedRowsAndKeepsTheLastOfADuplicateName) {
    // The first row has no name and is dropped. The two BagMaxSize rows count as one, and 120 wins
    // because it comes later.
    Load(",5,x\nBagMaxSize,100,\nBagMaxSize,120,\n");
    EXPECT_EQ(PublicVariableStaticData::Count(), 1u);
    EXPECT_EQ(PublicVariableStaticData::BagMaxSize(), 120);
}

TEST_F(PublicVariableTest, ReadsEachFormOfAConstant) {
    // The accessor decides how a cell is read. As a whole number, -2.7 is cut toward zero to -2
    // and 3e10 is held at the largest int; as an ID, 7.9 becomes "7", while PetGiftDrop keeps its
    // fraction. A text cell of "0" reads as empty, and a number cell of "abc" as 0. Some accessors
    // differ in name from their rows: RuneItemID reads RuneID, and PicInitID reads StartPic.
    Load("CRT_POWER,2.7,\n"
         "BPMax,-2.7,\n"
         "QuickCharge,3e10,\n"
         "RuneID,10050,\n"
         "StartPic,0,pic_01\n"
         "LuckyCat,1.5,\n"
         "FirstAddGoldDropID,7.9,\n"
         "PetGiftDrop,0.125,\n"
         "SkillUnlockStage,1,0\n"
         "StartRole,1,R1-R2\n"
         "ValueHP,abc,\n");
    EXPECT_FLOAT_EQ(PublicVariableStaticData::CRT_POWER(), 2.7f);
    EXPECT_EQ(PublicVariableStaticData::BPMax(), -2);
    EXPECT_EQ(PublicVariableStaticData::QuickCharge(), 2147483647);
    EXPECT_EQ(PublicVariableStaticData::RuneItemID(), "10050");
    EXPECT_EQ(PublicVariableStaticData::PicInitID(), "pic_01");
    EXPECT_FLOAT_EQ(PublicVariableStaticData::LuckyCatShowMsg(), 1.5f);
    EXPECT_EQ(PublicVariableStaticData::FirstAddGoldDropID(), "7");
    EXPECT_EQ(PublicVariableStaticData::PetGiftDrop(), "0.125");
    EXPECT_EQ(PublicVariableStaticData::SkillUnlockStage(), "");
    EXPECT_EQ(PublicVariableStaticData::StartRole(), "R1-R2");
    EXPECT_EQ(PublicVariableStaticData::ValueHP(), 0.0f);
}

TEST_F(PublicVariableTest, ASecondLoadWithoutForceKeepsTheFirstContent) {
    Load("BagMaxSize,100,\n");
    // Without force nothing is merged either: BPMax is a new name, yet it still reads 0
    // afterwards.
    PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nBagMaxSize,5,\nBPMax,9,\n", false);
    EXPECT_EQ(PublicVariableStaticData::BagMaxSize(), 100);
    EXPECT_EQ(PublicVariableStaticData::BPMax(), 0);
    // A forced load replaces the whole table, so BagMaxSize, which this text lacks, falls back to
    // 0.
    PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nBPMax,9,\n", true);
    EXPECT_EQ(PublicVariableStaticData::BagMaxSize(), 0);
    EXPECT_EQ(PublicVariableStaticData::BPMax(), 9);
    PublicVariableStaticData::Clear();
    EXPECT_EQ(PublicVariableStaticData::BPMax(), 0) << "a cleared table is read anew";
}

struct ChargeCase {
    const char* quickCharge; // empty: no row
    int amount;
    int cost;
};

class QuickChargeTest : public PublicVariableTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(QuickChargeTest, DividesTheAmountRoundingUp) {
    if (*GetParam().quickCharge) {
        Load(std::string("QuickCharge,") + GetParam().quickCharge + ",\n");
    }
    EXPECT_EQ(PublicVariableStaticData::GetQuickChargeGoldCost(GetParam().amount), GetParam().cost);
}

// With 100 for the divisor, 250 costs 3 and 200 exactly 2; -250 also costs 3, as the sign is
// dropped. A divisor of 0, or no row at all, gives the amount undivided: 7 stays 7. The lowest int
// has no positive counterpart in int, so its cost is held at 2147483647.
INSTANTIATE_TEST_SUITE_P(Cases, QuickChargeTest,
                         ::testing::Values(ChargeCase{"100", 250, 3}, ChargeCase{"100", -250, 3},
                                           ChargeCase{"100", 200, 2}, ChargeCase{"100", 100, 1},
                                           ChargeCase{"100", 101, 2}, ChargeCase{"100", 0, 0}, ChargeCase{"0", 7, 7},
                                           ChargeCase{"", 7, 7}, ChargeCase{"1", -2147483647 - 1, 2147483647}));

TEST_F(PublicVariableTest, TheShippedTableLoads) {
    const char* root = std::getenv("GC_RESOURCES");
    // Without GC_RESOURCES the path is relative, so the test then depends on the working
    // directory. A file that can't be opened leaves the text empty, and the row count below fails.
    std::ifstream in(std::filesystem::path(root ? root : "resources") / "StaticData/PUBLIC_VARIABLE.txt");
    std::ostringstream text;
    text << in.rdbuf();
    PublicVariableStaticData::InitStaticData(text.str(), true);
    EXPECT_GT(PublicVariableStaticData::Count(), 5u);
    EXPECT_EQ(PublicVariableStaticData::QuickCharge(), 100);
    EXPECT_EQ(PublicVariableStaticData::RuneItemID(), "10050");
    EXPECT_EQ(PublicVariableStaticData::PicInitID(), "Head_001");
}

} // namespace
