/*
 * Checks the static tables behind the attributes: filling them from comma-separated text, finding
 * rows by id, summing a group into one row and making random copies. The tables are shared by the
 * whole process and there is no fixture, so each test that reads one first fills it with the force
 * flag set, which replaces what an earlier test left. Lookups return pointers, and comparing them
 * tells the table's own row from a newly made blank one.
 */
#include <gtest/gtest.h>

#include "character/data/AttributeGroupStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/StandardStaticData.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"

namespace {

using Game::AttributeGroupStaticData;
using Game::AttributeStaticData;

TEST(AttributeTables, TheTableKeepsTheLaterRowOfARepeatedIdAndReadsColumnsByName) {
    // The header cell " ID " is found despite its spaces. The second a1 row replaces the first as
    // a whole: its empty BONUS_SKILL cell gives "", not the earlier "S1-S2". The blank line in
    // between adds nothing.
    AttributeStaticData::InitStaticData(" ID ,ATTACK,MAX_HP,CRT_RATE,BONUS_SKILL\n"
                                        "a1,5,100,0.25,S1-S2\n"
                                        "a1,9,0,,\n"
                                        "\n"
                                        "a2,1,2,0,x\n",
                                        true);
    const auto a1 = AttributeStaticData::GetStaticData("a1");
    EXPECT_EQ(a1->ATTACK, 9);
    EXPECT_EQ(a1->MAX_HP, 0);
    EXPECT_EQ(a1->BONUS_SKILL, "");
    EXPECT_EQ(AttributeStaticData::GetStaticData("a1"), a1) << "the table's own row is shared";
    EXPECT_FLOAT_EQ(AttributeStaticData::GetStaticData("a2")->CRT_RATE, 0.0f);
    EXPECT_EQ(AttributeStaticData::GetStaticData("a2")->BONUS_SKILL, "x");

    // Without force a filled table stays as it is.
    AttributeStaticData::InitStaticData("ID,ATTACK\na1,1\n", false);
    EXPECT_EQ(AttributeStaticData::GetStaticData("a1")->ATTACK, 9);
}

TEST(AttributeTables, AnEmptyOrUnknownIdGivesANewBlankRow) {
    AttributeStaticData::InitStaticData("ID,ATTACK\na1,5\n", true);
    const auto blank = AttributeStaticData::GetStaticData("");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->ATTACK, 0);
    // Each failed lookup makes its own row, so writing to one cannot show up in another. Both
    // results are alive during the comparison, so equal addresses could only mean a shared row.
    EXPECT_NE(AttributeStaticData::GetStaticData("missing"), AttributeStaticData::GetStaticData("missing"));
}

// The whole text has to parse: "4x" gives 0, not the leading 4.
TEST(AttributeTables, NumbersFromTextReadZeroWhenTheyDoNotParse) {
    EXPECT_EQ(AttributeStaticData::GetInt("42"), 42);
    EXPECT_EQ(AttributeStaticData::GetInt("4x"), 0);
    EXPECT_FLOAT_EQ(AttributeStaticData::GetFloat("0.5"), 0.5f);
    EXPECT_FLOAT_EQ(AttributeStaticData::GetFloat("abc"), 0.0f);
}

TEST(AttributeTables, AGroupSumsNumbersJoinsTextsAndSkipsUnknownNames) {
    // Numbers come from AddupValue and are summed; texts come from AddupValue2 and are joined with
    // a dash. The h row shares the ATTACK column name and must stay out of g's sum.
    AttributeGroupStaticData::InitStaticData("GroupID,AttributeName,AddupValue,AddupValue2\n"
                                             "g,ATTACK,2.9,\n"
                                             "g,ATTACK,1,\n"
                                             "g,MAX_HP,-2.5,\n"
                                             "g,CRT_RATE,0.25,\n"
                                             "g,BONUS_SKILL,,B1\n"
                                             "g,BONUS_SKILL,,B2\n"
                                             "g,NoSuchField,5,\n"
                                             "g,DEFENSE,,text\n"
                                             "h,ATTACK,1,\n",
                                             true);
    const auto sum = AttributeGroupStaticData::GetAttributeStaticData("g");
    EXPECT_EQ(sum->ATTACK, 3); // 3.9 truncated
    // Truncation goes towards zero: -2.5 becomes -2, where rounding down would give -3.
    EXPECT_EQ(sum->MAX_HP, -2);
    EXPECT_FLOAT_EQ(sum->CRT_RATE, 0.25f);
    EXPECT_EQ(sum->BONUS_SKILL, "B1-B2");
    EXPECT_EQ(sum->DEFENSE, 0) << "text for a numeric field is ignored";
    ASSERT_NE(AttributeGroupStaticData::GetAttributeGroupData("g"), nullptr);
    // The raw list keeps all eight rows of g, including the unknown field and the ignored text
    // that the sum passes over.
    EXPECT_EQ(AttributeGroupStaticData::GetAttributeGroupData("g")->size(), 8u);
    // An unknown group gives null here but a blank row from GetAttributeStaticData, so only
    // callers of the raw list have to check for null.
    EXPECT_EQ(AttributeGroupStaticData::GetAttributeGroupData("none"), nullptr);
    EXPECT_EQ(AttributeGroupStaticData::GetAttributeStaticData("none")->ATTACK, 0);
}

TEST(AttributeTables, StandardFightValueByLevelWithTheLaterRowWinning) {
    Game::StandardStaticData::InitStaticData("Level,Points\n1,10.5\n2,20\n2,25\n", true);
    EXPECT_FLOAT_EQ(Game::StandardStaticData::GetFightValueByLV(1), 10.5f);
    EXPECT_FLOAT_EQ(Game::StandardStaticData::GetFightValueByLV(2), 25.0f);
    EXPECT_FLOAT_EQ(Game::StandardStaticData::GetFightValueByLV(3), 0.0f);
}

TEST(AttributeTables, ARandomCopyDrawsBelowEachValueAndTheTopCopyTakesThem) {
    // Each column is one case: an ordinary integer, an integer of 1, a 64-bit field, a positive
    // rate, a negative rate and a text.
    AttributeStaticData::InitStaticData("ID,ATTACK,DEFENSE,MAX_HP,CRT_RATE,RESIST_FIRE,SKILLUP\n"
                                        "r,50,1,900,0.5,-0.5,S\n",
                                        true);
    const auto top = AttributeStaticData::CreateRandomAttributeByStaticData("r", true);
    EXPECT_EQ(top->ATTACK, 50);
    EXPECT_EQ(top->DEFENSE, 0) << "an integer of 1 stays 0";
    EXPECT_EQ(top->MAX_HP, 0) << "64-bit fields stay blank";
    EXPECT_FLOAT_EQ(top->CRT_RATE, 0.5f);
    EXPECT_FLOAT_EQ(top->RESIST_FIRE, 0.0f);
    EXPECT_EQ(top->SKILLUP, "");

    // The draws come from the shared generator, so a fixed seed makes the fifty copies the same on
    // each run.
    Game::MathHelper::Generator().Seed(3);
    for (int i = 0; i < 50; ++i) {
        const auto copy = AttributeStaticData::CreateRandomAttributeByStaticData("r", false);
        // Integers are drawn from 1 up to but not including the table value, so 50 gives 1 to 49.
        // For a value of 1 that range is empty, which fits DEFENSE staying 0 above.
        EXPECT_GE(copy->ATTACK, 1);
        EXPECT_LT(copy->ATTACK, 50);
        EXPECT_GE(copy->CRT_RATE, 0.0f);
        EXPECT_LT(copy->CRT_RATE, 0.5f);
    }
}

} // namespace
