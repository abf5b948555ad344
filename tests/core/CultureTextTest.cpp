/*
 * Runs pairs of texts through CultureText in both directions, so an ordering that calls each side
 * the smaller one, or a Compare and Less that disagree, fails. The pairs cover case, prefixes,
 * digits and empty text; a separate test keeps texts that differ in case alone from counting as
 * equal.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CultureText.h"

namespace {

using Game::CultureText;

struct OrderCase {
    const char* name;
    const char* first;
    const char* second;
};

class CultureTextOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CultureTextOrderTest, TheFirstTextSortsBeforeTheSecondAndNotTheOtherWayRound) {
    const OrderCase& c = GetParam();
    EXPECT_LT(CultureText::Compare(c.first, c.second), 0);
    EXPECT_GT(CultureText::Compare(c.second, c.first), 0);
    EXPECT_TRUE(CultureText::Less(c.first, c.second));
    EXPECT_FALSE(CultureText::Less(c.second, c.first));
}

// Letters are weighed before case: aB and Ab tie on their letters, then the first case difference,
// a against A, decides for aB although its b is upper case.
INSTANTIATE_TEST_SUITE_P(Pairs, CultureTextOrderTest,
                         ::testing::Values(OrderCase{"CaseIsIgnoredBeforeTheLetters", "apple", "Banana"},
                                           OrderCase{"UpperCaseDoesNotComeFirst", "alpha", "Beta"},
                                           OrderCase{"LowerBeforeUpperWhenOnlyCaseDiffers", "apple", "Apple"},
                                           OrderCase{"TheFirstCaseDifferenceDecides", "aB", "Ab"},
                                           OrderCase{"APrefixComesFirst", "Icon", "icon0"},
                                           OrderCase{"DigitsBeforeLetters", "7001", "ore"},
                                           OrderCase{"EmptyFirst", "", "a"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CultureTextTest, OnlyTheSameTextComparesEqual) {
    EXPECT_EQ(CultureText::Compare("Icon0", "Icon0"), 0);
    EXPECT_NE(CultureText::Compare("Icon0", "icon0"), 0);
}

} // namespace
