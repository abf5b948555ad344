/*
 * Loads small CSV texts into the shop tables and reads the rows back through the row classes. The
 * tables are shared static state: the fixture fills the item, price-step, reset and product tables
 * before a test body runs, and a test that needs other rows loads its own text over them with the
 * second argument true, which replaces what was there. Rules with many cases run as parameterized
 * suites on top of that fixture. The last suite skips the fixture's rows, reads the shipped tables
 * and then feeds short texts to check repeats, row order and unforced loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/data/ActivityStaticData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "items/data/ItemStaticData.h"
#include "shops/data/NewStoreFirstBuyStaticData.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/ShopResetStaticData.h"
#include "shops/data/StorePriceRefrenceStaticData.h"
#include "shops/data/SummonProStaticData.h"
#include "support/client/ClientTest.h"
#include "support/client/ShippedTables.h"

namespace {

using Game::NewStoreStaticData;
using Game::ShopResetStaticData;

// Products of every kind the rules tell apart, a price-step group of three steps and two reset rules.
constexpr const char* kProducts = "ID,Type,NameKey,ItemIDs,DropID,PriceItemID,Price,PriceRefrence,FreeInterval,Value\n"
                                  "STEP,3,N,1901,,50,7,PR,,\n"
                                  "LOST,3,N,1901,,50,7,NOPE,,\n"
                                  "FLAT,3,N,1901,,50,7,,,\n"
                                  "ROLL,3,N,,D1,1,5,,,\n"
                                  "NONE,3,N,,,1,5,,,\n"
                                  "S4,4,N,D1,,50,1,,,10\n"
                                  "S5,5,N,D1,,50,1,,,10\n"
                                  "S13,13,N,D1,,100,1,,,10\n"
                                  "S22,22,N,D1,,50,1,,,1\n"
                                  "SHOP10,3,N,1901,,50,1,,,10\n"
                                  "WORDY,4,N,D1,,50,1,,,ten\n";
// Group PR ends at count 3, so purchases from the third on pay 40. The last line has an empty ID;
// its price 99 must not become reachable through the empty group name.
constexpr const char* kSteps = "ID,Count,Price\nPR,1,10\nPR,2,20\nPR,3,40\n,1,99\n";
// The last rule leaves its shop type and interval empty and has an "x" among its costs. It is read
// back as shop 9 with an interval of 1 and the costs 5 and 6. ResetType 1 on shop 8 is what makes
// that rule unlimited.
constexpr const char* kResets = "ShopType,ResetType,ResetInterval,ResetCostsString\n"
                                "3,0,1,50-100-200\n"
                                "8,1,1,30\n"
                                ",0,,5-x-6\n";

// Parameterized suites below derive from this class, so they start from the same four tables as
// the plain tests.
class StoreTablesTest : public gc_test::ClientTest {
protected:
    // Item 1901 is loaded because product rows refer to it and FirstItem() has to find it. Loading
    // kProducts logs an error for WORDY here already, outside a test's own log capture, so a test
    // about load errors has to load the table again.
    StoreTablesTest() {
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME\n1901,25,I\n", true);
        Game::StorePriceRefrenceStaticData::InitStaticData(kSteps, true);
        ShopResetStaticData::InitStaticData(kResets, true);
        NewStoreStaticData::InitStaticData(kProducts, true);
    }
    // Dereferences the lookup without a check, so the id must be in the product table loaded at
    // that moment. After a test loads its own product text, the ids of kProducts can no longer be
    // asked for.
    static const NewStoreStaticData& Row(const char* id) { return *NewStoreStaticData::GetStaticData(id); }
};

// GetPrice() takes the number of the purchase, counted from 1. With the steps 10, 20 and 40,
// purchases 1 to 3 hit their own step and purchases 4 and 5 fall back to the last one.
TEST_F(StoreTablesTest, PriceStepsPriceEachPurchaseAndTheLastStepEveryLaterOne) {
    std::vector<int> prices;
    for (int n = 1; n <= 5; ++n)
        prices.push_back(Row("STEP").GetPrice(n));
    EXPECT_EQ(prices, (std::vector<int>{10, 20, 40, 40, 40}));
    // The direct lookup follows the same rule: count 7 has no step, so the row of count 3 is
    // returned instead of null.
    EXPECT_EQ(Game::StorePriceRefrenceStaticData::GetStaticData("PR", 7)->Price, 40);
    // A group the table lacks, and no group, price with the row's own price.
    EXPECT_EQ(Row("LOST").GetPrice(2), 7);
    EXPECT_EQ(Row("FLAT").GetPrice(2), 7);
    // An unknown group is told by a null list, not by an empty one, so callers must test the
    // pointer before they walk the steps.
    EXPECT_EQ(Game::StorePriceRefrenceStaticData::GetStaticDataList(""), nullptr) << "a row without an id is skipped";
}

// One shop type with the answers expected for it. A cost of 0 stands for a reset the rule does not
// offer: shop 3 lists three costs, so its fourth entry is 0.
struct ResetCase {
    int shop;
    // For a rule without a limit this is the constant UnlimitedResetCount, not a number taken from
    // the cost list.
    int count;
    std::vector<int> costs; // of resets 1 to 4
};

class ShopResetTest : public StoreTablesTest, public ::testing::WithParamInterface<ResetCase> {};

// The count and the costs come from separate calls that must agree: for a limited rule the costs
// run out exactly where the count ends.
TEST_P(ShopResetTest, TheRuleGivesTheResetCountAndEachResetsCost) {
    const ResetCase& c = GetParam();
    EXPECT_EQ(ShopResetStaticData::GetResetCount(c.shop), c.count);
    std::vector<int> costs;
    // Resets are numbered from 1. The longest list here has three costs, so four calls also cover
    // a reset past its end.
    for (int n = 1; n <= 4; ++n)
        costs.push_back(ShopResetStaticData::GetResetCost(c.shop, n));
    EXPECT_EQ(costs, c.costs);
}

// Shop 8 lists the single cost 30, and being unlimited it charges that for all four resets. Shop 3
// has the limited type, so its list is not stretched and the fourth reset reads 0. Shop 9 keeps 5
// and 6 out of "5-x-6", which gives a count of 2.
INSTANTIATE_TEST_SUITE_P(Rules, ShopResetTest,
                         ::testing::Values(ResetCase{3, 3, {50, 100, 200, 0}},
                                           ResetCase{8, ShopResetStaticData::UnlimitedResetCount, {30, 30, 30, 30}},
                                           // No rule: no reset, at no cost.
                                           ResetCase{4, 0, {0, 0, 0, 0}},
                                           // Empty cells: shop 9, a daily count; a cost that is no number is skipped.
                                           ResetCase{9, 2, {5, 6, 0, 0}}));

TEST_F(StoreTablesTest, AResetRuleOfEmptyCellsIsTheDailyRuleOfTheKingBattleShop) {
    // The row was loaded with an empty ShopType cell, so finding it under 9 shows the default
    // shop. The empty ResetInterval cell likewise reads as 1.
    const auto rule = ShopResetStaticData::GetStaticData(9);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->ResetInterval, 1);
}

// A product id of kProducts and the expected answers of the three summon checks, which are
// independent: a row can be a ten-summon without being a diamond summon, and the reverse.
struct KindCase {
    const char* id;
    bool summon;
    bool ten;
    bool diamond;
};

class ProductKindTest : public StoreTablesTest, public ::testing::WithParamInterface<KindCase> {};

// Type decides first whether a row is a summon at all. Value 10 then makes it a ten-summon, and
// the price item separates the diamond summons from the others.
TEST_P(ProductKindTest, TheTypeValueAndPriceTellTheSummonKinds) {
    const KindCase& c = GetParam();
    EXPECT_EQ(Row(c.id).IsSummonType(), c.summon);
    EXPECT_EQ(Row(c.id).IsSummonTenType(), c.ten);
    EXPECT_EQ(Row(c.id).IsDiamondSummonType(), c.diamond);
}

// S13 is priced in item 100 where S4 and S5 use 50, so it is a ten-summon but no diamond summon.
// S22 has the price item 50 and the Value 1, which turns those two answers round. SHOP10 carries
// both the 10 and the 50 but has type 3, so the other columns do not count.
INSTANTIATE_TEST_SUITE_P(Kinds, ProductKindTest,
                         ::testing::Values(KindCase{"S4", true, true, true}, KindCase{"S5", true, true, true},
                                           KindCase{"S13", true, true, false}, KindCase{"S22", true, false, true},
                                           // "10" on a shop row is no ten-summon; "50" there no premium summon.
                                           KindCase{"SHOP10", false, false, false},
                                           // A draw count that is no number is no ten-summon.
                                           KindCase{"WORDY", true, false, true}));

TEST_F(StoreTablesTest, SelfChoiceShopsAreTypes23To29And51To150) {
    // A row built by hand is enough, since the answer changes with Type alone; nothing is put into
    // the table.
    NewStoreStaticData row;
    std::vector<int> chosen;
    // The numbers sit on both sides of each range end: 22 and 23, 29 and 30, 50 and 51, 150 and
    // 151. Shifting a bound by one would change the list below.
    for (int type : {22, 23, 29, 30, 50, 51, 150, 151}) {
        row.Type = type;
        if (row.IsSelfChoseType()) chosen.push_back(type);
    }
    EXPECT_EQ(chosen, (std::vector<int>{23, 29, 51, 150}));
}

// ROLL has a DropID and no ItemIDs, NONE has neither, and FLAT names item 1901. FirstItem() gives
// null for the first two, so a null item alone does not tell whether a drop has to be rolled;
// NeedDrop() does.
TEST_F(StoreTablesTest, AProductWithoutItemsIsRolledFromItsDropAndWithoutEitherHasNoItem) {
    EXPECT_TRUE(Row("ROLL").NeedDrop());
    EXPECT_EQ(Row("ROLL").FirstItem(), nullptr);
    EXPECT_FALSE(Row("NONE").NeedDrop());
    EXPECT_EQ(Row("NONE").FirstItem(), nullptr);
    ASSERT_NE(Row("FLAT").FirstItem(), nullptr);
    EXPECT_EQ(Row("FLAT").FirstItem()->ID, "1901");
}

TEST_F(StoreTablesTest, ASummonWithoutANumberOfDrawsIsLoggedWhenTheTableLoads) {
    // Opened before the second load, because the check runs while the table is being read and the
    // fixture's own load is already over.
    eng::log::Capture log;
    NewStoreStaticData::InitStaticData(kProducts, true);
    EXPECT_TRUE(log.HasError("WORDY"));
    EXPECT_FALSE(log.HasError("SHOP10")) << "a shop row needs no number of draws";
}

// Loading A, B, A leaves two rows. The second A, with price 3, sits at index 0 where the first one
// was, so the order in the shop does not change.
TEST_F(StoreTablesTest, ARepeatedProductIdIsLoggedAndTheLaterRowTakesTheEarliersPlace) {
    eng::log::Capture log;
    NewStoreStaticData::InitStaticData("ID,Type,Price\nA,3,1\nB,3,2\nA,3,3\n", true);
    // The search text includes the quotation marks, so that it matches the quoted id and not just
    // a capital A somewhere in a message.
    EXPECT_TRUE(log.HasError("\"A\""));
    // The rows have type 3, which is the DiamondShop list.
    const auto* shop = NewStoreStaticData::GetStaticDataList(NewStoreStaticData::EStoreType::DiamondShop);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->size(), 2u);
    EXPECT_EQ((*shop)[0]->Price, 3);
    EXPECT_EQ((*shop)[1]->ID, "B");
}

TEST_F(StoreTablesTest, TheRowsPickedWhileLoadingAreTheLastMatchingRows) {
    // Types 6, 2 and 16 feed the three picks. EFREE is the last row of type 2, but its
    // FreeInterval of 60 rules it out, so the energy pick stays on E2.
    NewStoreStaticData::InitStaticData("ID,Type,FreeInterval\n"
                                       "R1,6,\nR2,6,\nE1,2,\nE2,2,\nEFREE,2,60\nV1,16,\nV2,16,\n",
                                       true);
    EXPECT_EQ(NewStoreStaticData::ChangeNameStoreStaticData()->ID, "R2");
    EXPECT_EQ(NewStoreStaticData::BuyEnergyStoreStaticData()->ID, "E2") << "a free energy product is never it";
    EXPECT_EQ(NewStoreStaticData::GuildBossStoreStaticData()->ID, "V2");
    // This table has no row of type 6, so nothing would overwrite the earlier pick. It is null
    // only because a load clears the picks first.
    NewStoreStaticData::InitStaticData("ID,Type\nX,3\n", true);
    EXPECT_EQ(NewStoreStaticData::ChangeNameStoreStaticData(), nullptr) << "a new table forgets the old picks";
}

TEST_F(StoreTablesTest, AnActivitysShopListsTheRowsOfItsTypeAndGroupOrOfItsOwnId) {
    // A1 and A2 share type 5 and group 2. B1 differs in the group and C1 in the type, so neither
    // belongs to the shop of A1.
    Game::ActivityStaticData::InitStaticData("ID,Type,Group\nA1,5,2\nA2,5,2\nB1,5,3\nC1,6,2\n", true);
    // P1 names A2 and P3 names A1, so both are in A1's shop, while P2 and P4 name activities
    // outside it. P5 names an activity the table lacks and P6 names none.
    NewStoreStaticData::InitStaticData("ID,Type,Activity\nP1,23,A2\nP2,23,B1\nP3,23,A1\nP4,23,C1\nP5,23,GONE\nP6,23,\n",
                                       true);
    auto ids = [](const std::vector<std::shared_ptr<NewStoreStaticData>>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row->ID);
        return out;
    };
    EXPECT_EQ(ids(NewStoreStaticData::GetActivityStaticDatas("A1")), (std::vector<std::string>{"P1", "P3"}));
    EXPECT_EQ(NewStoreStaticData::GetActivityFirstStaticData("A1")->ID, "P1");
    // The lookup by own id ignores type and group, so P1, which names A2, drops out and P3
    // remains.
    EXPECT_EQ(ids(NewStoreStaticData::GetActivityStaticDatasByID("A1")), std::vector<std::string>{"P3"});
    // P5 does name GONE, yet the lookups for it come back empty: a product is not listed when its
    // activity has no row in the activity table.
    EXPECT_TRUE(NewStoreStaticData::GetActivityStaticDatas("GONE").empty());
    EXPECT_EQ(NewStoreStaticData::GetActivityFirstStaticData("GONE"), nullptr);
    EXPECT_TRUE(NewStoreStaticData::GetActivityStaticDatasByID("GONE").empty());
}

TEST_F(StoreTablesTest, AFirstBuyRowListsItsItemsAndALaterRowReplacesIt) {
    // Both rows have the BuyID F. The second replaces the first instead of adding to it, so the
    // list is 3, 4, 5 without 1 and 2.
    Game::NewStoreFirstBuyStaticData::InitStaticData("BuyID,ItemIDs\nF,1-2\nF,3-4-5\n", true);
    NewStoreStaticData::InitStaticData("ID,Type,FirstBuyID\nP,3,F\n", true);
    const auto first = Row("P").FirstBuyStaticData();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ItemIDList(), (std::vector<std::string>{"3", "4", "5"}));
}

TEST_F(StoreTablesTest, TheShippedTablesHoldTheDemoShop) {
    // A path that cannot be loaded gives an empty text, so a missing table shows up as a failed
    // lookup below and not as a null dereference here.
    const auto text = [](const char* path) {
        const auto loaded = eng::Resources::LoadText(path);
        return loaded ? loaded->text() : std::string();
    };
    Game::StorePriceRefrenceStaticData::InitStaticData(text("StaticData/StorePriceRefrence"), true);
    ShopResetStaticData::InitStaticData(text("StaticData/ShopReset"), true);
    NewStoreStaticData::InitStaticData(text("StaticData/NewStore"), true);
    const auto stone = NewStoreStaticData::GetStaticData("GOODS_STONE_1");
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->GetPrice(3), 40);
    // Joins two tables: the product's Type serves as the shop type of the reset rule. A second
    // cost of 100 belongs to the shipped rule 50-100-200 of shop 3.
    EXPECT_EQ(ShopResetStaticData::GetResetCost(stone->Type, 2), 100);
    EXPECT_EQ(NewStoreStaticData::ChangeNameStoreStaticData()->NameKey, "UI_Store_Rename");
    EXPECT_TRUE(NewStoreStaticData::GetStaticData("SUMMON_10")->IsSummonTenType());
}

// Derives from ClientTest directly, so the small tables of StoreTablesTest are not loaded here.
class ShippedStoreListsTest : public gc_test::ClientTest {};

// The rules and rates the tables give for the shipped tables and for tables of repeats, as they gave them when they
// kept their rows in a map and a list of their own.
TEST_F(ShippedStoreListsTest, TheResetRulesAreFoundByShopTypeAndALaterRuleReplacesTheEarlier) {
    ASSERT_EQ(gc_test::LoadShippedTable("ShopReset", &ShopResetStaticData::InitStaticData), 0u);
    std::string rules;
    // Walks the shop types in rising order, so the text below is sorted by shop type whatever the
    // order of the rows in the table. Types without a rule are left out.
    for (int shop = 0; shop <= 30; ++shop)
        if (const auto rule = ShopResetStaticData::GetStaticData(shop))
            rules += std::to_string(shop) + "=" + rule->ResetCostsString + " ";
    EXPECT_EQ(rules, "3=50-100-200 10=30-60-120 17=20-50-100 ");

    // The two rules of shop 4 are separated by one of shop 2, so the replacement has to go by shop
    // type and not by neighbouring rows.
    ShopResetStaticData::InitStaticData("ShopType,ResetType,ResetCostsString\n4,0,1-2\n2,1,9\n4,0,3\n", true);
    EXPECT_EQ(ShopResetStaticData::GetStaticData(4)->ResetCostsString, "3");
    EXPECT_EQ(ShopResetStaticData::GetResetCount(2), ShopResetStaticData::UnlimitedResetCount);
    // Without force a table that already has rows ignores the new text, so shop 6 stays unknown.
    ShopResetStaticData::InitStaticData("ShopType,ResetType,ResetCostsString\n6,0,1\n", false);
    EXPECT_EQ(ShopResetStaticData::GetStaticData(6), nullptr);
}

TEST_F(ShippedStoreListsTest, TheSummonRatesStayInTableOrder) {
    ASSERT_EQ(gc_test::LoadShippedTable("SummonPro", &Game::SummonProStaticData::InitStaticData), 0u);
    // The listing joins the rows in the order GetAll() returns them. That order is not sorted by
    // item: 6004 comes before 6002.
    EXPECT_EQ(gc_test::Listing(Game::SummonProStaticData::GetAll(),
                               [](const Game::SummonProStaticData& row) {
                                   return row.SummonID + "/" + row.SummonType + "/" + std::to_string(row.ItemID);
                               }),
              "SUMMON_1/1/6001 SUMMON_1/1/6004 SUMMON_1/1/6002 SUMMON_1/1/6003 SUMMON_1/2/2103 SUMMON_1/2/2001 "
              "SUMMON_1/3/6101 SUMMON_1/3/1901 SUMMON_10/1/6001 SUMMON_10/1/6004 SUMMON_10/1/6002 SUMMON_10/1/6003 "
              "SUMMON_10/2/2103 SUMMON_10/2/2001 SUMMON_10/3/6101 SUMMON_10/3/1901 FRIEND_1/2/2001 FRIEND_1/3/6101 "
              "FRIEND_1/3/1901 LIMIT_10/1/6004 LIMIT_10/1/6001 LIMIT_10/2/2103 LIMIT_10/3/6101 LIMIT_1/1/6004 "
              "LIMIT_1/3/6101");
    // The unforced load is ignored because the list is filled. The 25 rows are those listed above.
    Game::SummonProStaticData::InitStaticData("SummonID,SummonType,ItemID\nX,1,5\n", false);
    EXPECT_EQ(Game::SummonProStaticData::GetAll().size(), 25u);
}

TEST_F(ShippedStoreListsTest, ANewRunFindsNoRuleNorRate) {
    // Each entry has a name for the failure message, a function that fills the table and one that
    // tells whether a row can still be found. The filling loads are forced, so they take effect
    // whatever was loaded before.
    gc_test::ExpectEachNewRunEmpty(
        {{"reset rules", [] { ShopResetStaticData::InitStaticData("ShopType,ResetType\n3,0\n", true); },
          [] { return ShopResetStaticData::GetStaticData(3) != nullptr; }},
         {"summon rates",
          [] { Game::SummonProStaticData::InitStaticData("SummonID,SummonType,ItemID\nX,1,5\n", true); },
          [] { return !Game::SummonProStaticData::GetAll().empty(); }}});
}

} // namespace
