/*
 * Checks how an attribute row turns into player-facing text, first as an ordered map of text keys
 * and formatted values, then as joined lines with arrows against a previous row. The fixture fills
 * the text table and the bonus-skill table before each test, and the expected strings are built
 * from those entries and the shared colour constants. DisplayAttribute is tested on plain rows and
 * then on the set form that forwards to one. An attribute left at its default adds no line unless
 * the previous row had it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillStaticData.h"
#include "content/LocalizationText.h"
#include "engine/math/Color.h"
#include "support/client/ClientTest.h"

namespace {

using Game::AttributeStaticData;
using ValueMap = Game::AttributeDisplay::ValueMap;

// Both arrow strings open a colour tag and leave it open: the difference goes straight after the
// arrow and kEnd closes the tag, as in kUp + "20" + kEnd.
const std::string kDown = "<color=red>  ▼";
const std::string kUp = "<color=lime>  ▲";
const std::string kEnd = "</color>";

class AttributeDisplayTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    void SetUp() override {
        // Only attributes that pass through DisplayAttribute need a text here. The map tests
        // compare raw keys, so UI_Attribute_Strength has no entry.
        Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(),
                                               "KEY@VALUE\n"
                                               "UI_Attribute_ATTACK@Attack\n"
                                               "UI_Attribute_Short_ATTACK@ATK\n"
                                               "UI_Attribute_MAX_HP@HP\n"
                                               "UI_Attribute_CRT_RATE@Crit\n"
                                               "UI_Attribute_MASTER_ALL@All\n"
                                               "UI_Tip_X@Burns on hit\n",
                                               true);
        // The tip takes two lookups: skill X names the key UI_Tip_X, and the text table turns that
        // into "Burns on hit".
        Game::BonusSkillStaticData::InitStaticData("ID,BSkillTips\nX,UI_Tip_X\n", true);
    }
    // Sets the five masteries that must agree for the single All line. MASTER_THUNDER keeps its
    // default, so a test can give it another value.
    static AttributeStaticData AllMastery(float value) {
        AttributeStaticData row;
        row.MASTER_LIGHT = row.MASTER_DARK = row.MASTER_FIRE = row.MASTER_WATER = row.MASTER_WIND = value;
        return row;
    }
};

// Thunder is 0.08 against 0.05 for the rest, yet the five still collapse into one line, so thunder
// takes no part in the equality check.
TEST_F(AttributeDisplayTest, EqualMasteriesShowOneAllLineAndHideThunder) {
    AttributeStaticData row = AllMastery(0.05f);
    row.MASTER_THUNDER = 0.08f;
    const ValueMap& map = row.GetAttributeMap(false, true, true);
    ASSERT_FALSE(map.empty());
    EXPECT_EQ(map.front(), std::make_pair(std::string("UI_Attribute_MASTER_ALL"), std::string("5.0%")));
    for (const auto& [key, value] : map) {
        EXPECT_EQ(key.find("MASTER_THUNDER"), std::string::npos);
    }
}

// Floats are multiplied by 100 and given one decimal, so Strength 3 reads "300.0%" while the
// integer ATTACK stays "50". SPEED is set but appears in neither listing. The order is the map's
// own, not that of the assignments.
TEST_F(AttributeDisplayTest, WithoutBaseRatesOnlyFlatValuesStayAndEveryFloatIsAPercentage) {
    AttributeStaticData row;
    row.ATK_RATE = 0.1f;
    row.ATTACK = 50;
    row.Strength = 3;
    row.SPEED = 4;
    EXPECT_EQ(row.GetAttributeMap(true, false, false),
              (ValueMap{{"UI_Attribute_Short_Strength", "300.0%"}, {"UI_Attribute_Short_ATTACK", "50"}}));
    EXPECT_EQ(row.GetAttributeMap(false, false, true), (ValueMap{{"UI_Attribute_Strength", "300.0%"},
                                                                 {"UI_Attribute_ATK_RATE", "10.0%"},
                                                                 {"UI_Attribute_ATTACK", "50"}}));
}

TEST_F(AttributeDisplayTest, SourceValuesDropThePercentSignAndSkipTextsThatAreNoNumbers) {
    // "12.5%" gives 12.5, not 0.125. A lone "%" has no digits left once the sign is dropped, so it
    // is left out like "S1-S2" instead of being stored as zero.
    const auto values =
        AttributeStaticData::GetAttributeSourceValue(ValueMap{{"a", "12.5%"}, {"b", "50"}, {"c", "S1-S2"}, {"d", "%"}});
    EXPECT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values.at("a"), 12.5f);
    EXPECT_FLOAT_EQ(values.at("b"), 50.0f);
}

// A channel of 0.5 is 127.5 of 255 and comes out as 80 (128), so it is rounded, not cut to 7F. The
// alpha of 0.25 leaves no trace in the tag.
TEST_F(AttributeDisplayTest, TheColourTagHoldsSixUpperCaseHexDigits) {
    EXPECT_EQ(AttributeStaticData::AddElementColorTag("Fire", eng::Color{1.0f, 0.5f, 0.0f, 0.25f}),
              "<color=#FF8000>Fire</color>");
}

struct ArrowCase {
    const char* name;
    int current;
    int previous;
    std::string line;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DisplayArrows : public AttributeDisplayTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(DisplayArrows, CompareTheAttackWithThePreviousRow) {
    AttributeStaticData now;
    now.ATTACK = GetParam().current;
    AttributeStaticData before;
    before.ATTACK = GetParam().previous;
    EXPECT_EQ(now.DisplayAttribute(false, &before), GetParam().line);
}

// The number after the arrow is the absolute difference: 120 against 150 gives a down arrow and
// 30. In "Gone" the current value is 0, but the line still appears because the previous row had
// 80.
INSTANTIATE_TEST_SUITE_P(Table, DisplayArrows,
                         ::testing::Values(ArrowCase{"Up", 120, 100, "Attack +120" + kUp + "20" + kEnd},
                                           ArrowCase{"Down", 120, 150, "Attack +120" + kDown + "30" + kEnd},
                                           ArrowCase{"Same", 120, 120, "Attack +120"},
                                           ArrowCase{"New", 120, 0, "Attack +120" + kUp + "120" + kEnd},
                                           ArrowCase{"Gone", 0, 80, "Attack +0" + kDown + "80" + kEnd}),
                         [](const ::testing::TestParamInfo<ArrowCase>& param) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of characters googletest accepts there.
                             return std::string(param.param.name);
                         });

// Splitting "-X-unknown" on dashes yields an empty piece, X and an id without a row; only X adds a
// line. Tips follow the attributes, and no newline ends the text.
TEST_F(AttributeDisplayTest, WithoutAPreviousRowNoArrowsAppearAndBonusSkillsShowTheirTips) {
    AttributeStaticData row;
    row.MAX_HP = 1000;
    row.ATTACK = 5;
    row.BONUS_SKILL = "-X-unknown";
    EXPECT_EQ(row.DisplayAttribute(false, nullptr), "HP +1000\nAttack +5\nBurns on hit");
}

// The missing rate is written as a bare "+0%", while the drop keeps its decimal.
TEST_F(AttributeDisplayTest, ARateThePreviousRowHadAndTheCurrentLacksShowsADrop) {
    AttributeStaticData now;
    AttributeStaticData before;
    before.CRT_RATE = 0.05f;
    EXPECT_EQ(now.DisplayAttribute(false, &before), "Crit +0%" + kDown + "5.0%" + kEnd);
}

TEST_F(AttributeDisplayTest, TwoAllMasteryRowsCompareTheirAllLine) {
    const AttributeStaticData now = AllMastery(0.05f);
    const AttributeStaticData before = AllMastery(0.03f);
    EXPECT_EQ(now.DisplayAttribute(false, &before), "All +5.0%" + kUp + "2.0%" + kEnd);
}

TEST_F(AttributeDisplayTest, ThePreviousRowsSingleResistsShowNoFalseDrop) {
    // The current listing never shows single resists; comparing the previous row's would report a loss.
    AttributeStaticData now;
    // Fire is equal in both rows and water exists only in the previous one, so neither an
    // unchanged nor a lost resist may produce a line.
    now.RESIST_FIRE = 0.2f;
    now.ATTACK = 10;
    AttributeStaticData before;
    before.RESIST_FIRE = 0.2f;
    before.RESIST_WATER = 0.1f;
    before.ATTACK = 10;
    EXPECT_EQ(now.DisplayAttribute(false, &before), "Attack +10");
}

// The untouched set counts as a row of zeros, so 7 appears as a rise of 7; a null set means no
// comparison at all.
TEST_F(AttributeDisplayTest, TheSetFormForwardsToItsRow) {
    AttributeStaticData one;
    one.ATTACK = 7;
    Game::AttributeData now;
    now.CalculateAttr(&one, 1.0f);
    Game::AttributeData before;
    EXPECT_EQ(now.DisplayAttribute(false, &before), "Attack +7" + kUp + "7" + kEnd);
    EXPECT_EQ(now.DisplayAttribute(false, nullptr), "Attack +7");
}

} // namespace
