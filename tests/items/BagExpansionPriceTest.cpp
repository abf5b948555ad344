/*
 * Loads a two-row variable table for each case and checks the price of the next bag expansion,
 * where -1 means there is no price to offer.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/PublicVariableStaticData.h"
#include "items/BackpackManager.h"

namespace {

// The list entry is bought / step: 7 / 5 = 1 gives 200, while 15 / 5 = 3 lies past the three
// entries and gives -1. A step of 0 falls back to the first price.
struct PriceCase {
    int step;
    const char* prices;
    int bought;
    int expected;
};

class BagExpansionPriceTest : public ::testing::TestWithParam<PriceCase> {
protected:
    // The table is static, so it is cleared to keep one case's prices out of later tests.
    ~BagExpansionPriceTest() override { Game::PublicVariableStaticData::Clear(); }
};

TEST_P(BagExpansionPriceTest, TheNextPriceIsTheStepsEntryOrNoneBeyondTheList) {
    const PriceCase& c = GetParam();
    Game::PublicVariableStaticData::InitStaticData(
        "VARIABLE,VALUE,SValue\nAddBagSize," + std::to_string(c.step) + ",\nAddBagSizeGold,," + c.prices + "\n", true);
    EXPECT_EQ(Game::BackpackManager::AddBagCostGold(c.bought), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Prices, BagExpansionPriceTest,
                         ::testing::Values(PriceCase{5, "100-200-400", 0, 100}, PriceCase{5, "100-200-400", 7, 200},
                                           PriceCase{5, "100-200-400", 14, 400}, PriceCase{5, "100-200-400", 15, -1},
                                           PriceCase{0, "100-200-400", 50, 100}, PriceCase{5, "", 0, -1},
                                           PriceCase{5, "100-lots", 5, -1}, PriceCase{5, "100-200", -5, -1}));

} // namespace
