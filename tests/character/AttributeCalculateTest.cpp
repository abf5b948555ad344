/*
 * Checks how AttributeData sums attribute rows into its own row, and how AttributeStaticData
 * splits its dash-separated texts and works out an element. CalculateAttr adds one row at a rate,
 * and the treatment depends on the field: most integers floor, maximum health truncates, some
 * rates ignore the rate, and texts are appended whatever it is. Split lists and the immunity map
 * are kept once built, so the order of adding, reading and clearing decides what a later read
 * returns. Tests read the sum through AttributeStaticData() and change it directly only through
 * Edit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"

namespace {

using Game::AttributeData;
using Game::AttributeStaticData;

// One case writes a field through set, adds the row once at rate, and reads the field back through
// get. The getter returns double so that integer and float fields share one comparison.
struct AddCase {
    const char* name;
    std::function<void(AttributeStaticData&)> set;
    float rate;
    std::function<double(const AttributeStaticData&)> get;
    double expected;
};

class CalculateAttrTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(CalculateAttrTest, AddsTheScaledValueByFieldKind) {
    const auto& c = GetParam();
    AttributeStaticData row;
    c.set(row);
    // The set starts at zero, so after one add the field holds exactly the scaled contribution.
    AttributeData set;
    set.CalculateAttr(&row, c.rate);
    EXPECT_DOUBLE_EQ(c.get(*set.AttributeStaticData()), c.expected);
}

// Negative halves separate the two roundings: -3 * 0.5 is -1.5, which floors to -2 for ATTACK but
// truncates to -1 for MAX_HP. With 7 both give 3. The float case repeats the scaling by whole
// thousandths, 500 * 3 * 0.001, in the same order and precision, because the double comparison
// would notice a different float rounding. The two rate fields keep 0.25 at rate 0 and 0.5 at rate
// 2, so they are added unscaled. WEIGHT gives 5 * 0.3 = 1.5, floored to 1.
INSTANTIATE_TEST_SUITE_P(
    Rates, CalculateAttrTest,
    ::testing::Values(
        AddCase{"IntAtRateOneIsExact", [](auto& r) { r.ATTACK = 7; }, 1.0f, [](auto& r) { return r.ATTACK; }, 7},
        AddCase{"IntAtHalfFloors", [](auto& r) { r.ATTACK = 7; }, 0.5f, [](auto& r) { return r.ATTACK; }, 3},
        AddCase{"NegativeIntAtHalfFloors", [](auto& r) { r.ATTACK = -3; }, 0.5f, [](auto& r) { return r.ATTACK; }, -2},
        AddCase{"MaxHpAtHalfTruncates", [](auto& r) { r.MAX_HP = -3; }, 0.5f, [](auto& r) { return r.MAX_HP; }, -1},
        AddCase{"PositiveMaxHpAtHalfTruncates", [](auto& r) { r.MAX_HP = 7; }, 0.5f, [](auto& r) { return r.MAX_HP; },
                3},
        AddCase{"IntAtRateZeroAddsNothing", [](auto& r) { r.DEFENSE = 9; }, 0.0f, [](auto& r) { return r.DEFENSE; }, 0},
        AddCase{"FloatAtHalf", [](auto& r) { r.Strength = 3.0f; }, 0.5f, [](auto& r) { return r.Strength; },
                static_cast<double>((500.0f * 3.0f) * 0.001f)},
        AddCase{"PlusRateIgnoresTheRate", [](auto& r) { r.C3_PlusRate = 0.25f; }, 0.0f,
                [](auto& r) { return r.C3_PlusRate; }, 0.25},
        AddCase{"PowerValueRateIgnoresTheRate", [](auto& r) { r.PowerValueRate = 0.5f; }, 2.0f,
                [](auto& r) { return r.PowerValueRate; }, 0.5},
        AddCase{"WeightFloorsLikeOtherInts", [](auto& r) { r.WEIGHT = 5; }, 0.3f, [](auto& r) { return r.WEIGHT; }, 1}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST(AttributeData, AtRateZeroStillAddsTextListsAndImmunity) {
    AttributeStaticData row;
    row.BONUS_SKILL = "X";
    row.SKILLUP = "A-A-B";
    row.ImmunityStatusAnimationLimitType = "2";
    row.ImmunityTags = "Stun-Burn";
    row.ImmunityRates = "0.5-0.25";

    // Two adds at rate 0 show that texts accumulate and are not replaced.
    AttributeData set;
    set.CalculateAttr(&row, 0.0f);
    set.CalculateAttr(&row, 0.0f);
    const auto& acc = *set.AttributeStaticData();

    // Each add puts a dash before the text, so the sum starts with one and its split has an empty
    // first entry. Code that walks this list has to expect that entry.
    EXPECT_EQ(acc.BONUS_SKILL, "-X-X");
    ASSERT_EQ(acc.BONUS_SKILLs().size(), 3u);
    EXPECT_EQ(acc.BONUS_SKILLs()[0], "");
    // Unlike the bonus skills, this list has no empty first entry. Repeats are kept because each
    // one is a level: A occurs twice per add, so two adds give 4.
    EXPECT_EQ(acc.Skill_LvUps(), (std::vector<std::string>{"A", "A", "B", "A", "A", "B"}));
    EXPECT_EQ(acc.Skill_LvUpMap().at("A"), 4);
    EXPECT_EQ(acc.ImmunityStatusAnimationLimitTypes(), (std::vector<std::string>{"2", "2"}));
    // Rates add up per tag and ignore the rate of 0: 0.5 + 0.5 for Stun and 0.25 + 0.25 for Burn.
    EXPECT_FLOAT_EQ(acc.ImmunityMap().at("Stun"), 1.0f);
    EXPECT_FLOAT_EQ(acc.ImmunityMap().at("Burn"), 0.5f);
    // The tag lists themselves are never added.
    EXPECT_EQ(acc.ImmunityTags, "");
}

TEST(AttributeData, CachedSplitsStayUntilClear) {
    AttributeStaticData row;
    row.BONUS_SKILL = "X";
    AttributeData set;
    set.CalculateAttr(&row, 1.0f);
    // This read builds the split of "-X" and is what the next check depends on. Without it, the
    // list would first be split after the second add and have three entries.
    EXPECT_EQ(set.AttributeStaticData()->BONUS_SKILLs().size(), 2u);
    set.CalculateAttr(&row, 1.0f);
    EXPECT_EQ(set.AttributeStaticData()->BONUS_SKILLs().size(), 2u) << "split made before the last add is kept";
    // Clear drops both the text and its kept split. The next add starts again from an empty text,
    // giving "-X" and not a third repeat.
    set.Clear();
    set.CalculateAttr(&row, 1.0f);
    EXPECT_EQ(set.AttributeStaticData()->BONUS_SKILLs().size(), 2u);
    EXPECT_EQ(set.AttributeStaticData()->BONUS_SKILL, "-X");
    // Cleared and summed to another list, the next read splits that one.
    AttributeStaticData other;
    other.BONUS_SKILL = "Y-Z";
    set.Clear();
    set.CalculateAttr(&other, 1.0f);
    EXPECT_EQ(set.AttributeStaticData()->BONUS_SKILLs(), (std::vector<std::string>{"", "Y", "Z"}));
    set.Clear();
    set.CalculateAttr(&row, 1.0f);
    EXPECT_EQ(set.AttributeStaticData()->BONUS_SKILLs(), (std::vector<std::string>{"", "X"}));
}

TEST(AttributeData, ClearZeroesNumbersAndKeepsTheImmunityMapEmpty) {
    AttributeStaticData row;
    row.ATTACK = 5;
    row.Scale = 0.5f;
    row.ImmunityTags = "Stun";
    row.ImmunityRates = "1";
    AttributeData set;
    set.CalculateAttr(&row, 1.0f);
    // Adding a row never copies the tag lists, so the test writes them into the sum itself to see
    // what Clear does with them.
    set.Edit([](AttributeStaticData& acc) {
        acc.ImmunityTags = "Stun";
        acc.ImmunityRates = "1";
    });
    set.Clear();
    const auto& acc = *set.AttributeStaticData();
    EXPECT_EQ(acc.ATTACK, 0);
    // The stored sum is zero here; it is the plain field of the row that is read, not the Scale()
    // of the set.
    EXPECT_EQ(acc.Scale, 0.0f);
    // Clear leaves these texts standing while the numbers go to zero. The map must stay empty all
    // the same, or a cleared set would still grant immunity to Stun.
    EXPECT_EQ(acc.ImmunityTags, "Stun");
    EXPECT_TRUE(acc.ImmunityMap().empty()) << "not rebuilt from the kept tag lists";
}

TEST(AttributeData, NoRowAddsNothing) {
    AttributeData set;
    set.CalculateAttr(static_cast<const AttributeStaticData*>(nullptr), 1.0f);
    EXPECT_EQ(set.AttributeStaticData()->ATTACK, 0);
}

TEST(AttributeStaticData, UnequalImmunityListsPairUpToTheShorterAndBadRatesReadAsZero) {
    AttributeStaticData row;
    // Entries pair up by position. Stun gets 0.5, Freeze gets the unreadable "abc" and stays in
    // the map at 0, and Burn has no partner and gets no entry.
    row.ImmunityTags = "Stun-Freeze-Burn";
    row.ImmunityRates = "0.5-abc";
    const auto& map = row.ImmunityMap();
    EXPECT_EQ(map.size(), 2u);
    EXPECT_FLOAT_EQ(map.at("Stun"), 0.5f);
    EXPECT_FLOAT_EQ(map.at("Freeze"), 0.0f);
    EXPECT_EQ(map.count("Burn"), 0u);
}

TEST(AttributeStaticData, ARepeatedImmunityTagSumsItsRates) {
    AttributeStaticData row;
    // The second entry adds to the first, 0.25 + 0.5, and does not overwrite it.
    row.ImmunityTags = "Stun-Stun";
    row.ImmunityRates = "0.25-0.5";
    EXPECT_FLOAT_EQ(row.ImmunityMap().at("Stun"), 0.75f);
}

struct ElementCase {
    const char* name;
    std::function<void(AttributeStaticData&)> set;
    AttributeStaticData::Element expected;
};

class ElementTest : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementTest, ReadsTheElementFromMasteriesAndResists) {
    AttributeStaticData row;
    GetParam().set(row);
    EXPECT_EQ(row.GetElement(), GetParam().expected);
}

// The cases fix the precedence: All is tested before single elements, single elements follow a set
// order, and physical mastery counts for nothing.
INSTANTIATE_TEST_SUITE_P(Rows, ElementTest,
                         ::testing::Values(ElementCase{"FiveElementsWithoutThunderIsAll",
                                                       [](auto& r) {
                                                           // Mastery or resistance serves equally to mark an
                                                           // element, so the five are mixed here. Thunder is
                                                           // left out on purpose of the case: All does not
                                                           // require it.
                                                           r.MASTER_LIGHT = 1;
                                                           r.RESIST_DARK = 1;
                                                           r.MASTER_FIRE = 1;
                                                           r.RESIST_WATER = 1;
                                                           r.MASTER_WIND = 1;
                                                       },
                                                       AttributeStaticData::Element::All},
                                           ElementCase{"OnlyThunder", [](auto& r) { r.MASTER_THUNDER = 1; },
                                                       AttributeStaticData::Element::Thunder},
                                           ElementCase{"OnlyPhysicalIsNone", [](auto& r) { r.MASTER_PHYSICAL = 1; },
                                                       AttributeStaticData::Element::None},
                                           ElementCase{"FirstInOrderWins",
                                                       [](auto& r) {
                                                           // Dark comes before wind in the order, so it wins.
                                                           // Its value is -1, which shows that a field counts
                                                           // when it is nonzero, not only when it is positive.
                                                           r.RESIST_WIND = 1;
                                                           r.MASTER_DARK = -1;
                                                       },
                                                       AttributeStaticData::Element::Dark},
                                           ElementCase{"Blank", [](auto&) {}, AttributeStaticData::Element::None}),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

} // namespace
