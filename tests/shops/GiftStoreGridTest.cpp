/*
 * Checks the gift store grid from the arithmetic of its rows up to the texts on a cell. Products
 * are spread over rows by column count, and a row fills its cells in name order and switches off
 * those left over. Before cells can show prices or limits, AttachGifts joins each product with its
 * gift and its purchase record from the store. The text tests then read a product and its record
 * without any screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomGiftData.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/data/CustomStoreRecord.h"
#include "shops/ui/CustomStoreGridListUIControl.h"
#include "shops/ui/CustomStoreProductObject.h"
#include "shops/ui/CustomStoreRowControl.h"
#include "support/client/DemoTables.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::CustomStoreGridListUIControl;
using Game::CustomStoreProduct;
using Game::CustomStoreProductObject;

// The gift id defaults to G plus the product id, so product A looks for gift GA. Passing another
// gift id makes a product whose gift the store does not hold.
std::shared_ptr<CustomStoreProduct> Product(const std::string& id, const std::string& gift = "") {
    auto product = std::make_shared<CustomStoreProduct>();
    product->_id = id;
    product->GiftID = gift.empty() ? "G" + id : gift;
    product->GiftIDName = product->GiftID;
    return product;
}

// A grid object and a row whose cells are named so that their name order differs from their creation order.
class GiftStoreGridTest : public gc_test::ScreenTest {
protected:
    CustomStoreGridListUIControl* MakeGrid(int columns) {
        auto* object = eng::ui::CreateUIObject("Grid", canvasObject);
        auto* grid = object->AddComponent<CustomStoreGridListUIControl>();
        grid->ColumnCount = columns;
        return grid;
    }
    // Creates the cells from the highest number down, so Cell0 comes last and is inactive. A row
    // that kept creation order or passed over inactive cells would fail the name checks.
    eng::GameObject* MakeRow(int cells) {
        auto* row = eng::ui::CreateUIObject("Row", canvasObject);
        row->AddComponent<Game::CustomStoreRowControl>();
        for (int i = cells - 1; i >= 0; --i) {
            auto* cell = eng::ui::CreateUIObject("Cell" + std::to_string(i), row);
            cell->AddComponent<CustomStoreProductObject>();
            // An inactive cell is a cell of the row all the same.
            if (i == 0) cell->SetActive(false);
        }
        return row;
    }
};

// One row to draw: how many products and columns the grid has, how many cells the row has, and
// which row is asked for.
struct RowCase {
    const char* name;
    int products;
    int columns;
    int cells;
    int rowIndex;
    int expectedRows;
    std::vector<bool> active;     // by cell, in name order
    std::vector<std::string> ids; // the products of the active cells
};

class GridRowTest : public GiftStoreGridTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(GridRowTest, FillsARowsCellsInNameOrderAndDeactivatesTheRest) {
    const RowCase& c = GetParam();
    CustomStoreGridListUIControl* grid = MakeGrid(c.columns);
    std::vector<std::shared_ptr<CustomStoreProduct>> products;
    for (int i = 0; i < c.products; ++i)
        products.push_back(Product("P" + std::to_string(i)));
    // The items must be set before a row is drawn, since DisplayItem picks its products from them.
    grid->SetItems(products);
    // The row count is rounded up: 6 products in 4 columns need 2 rows, 8 need exactly 2, and 3
    // need 1.
    EXPECT_EQ(CustomStoreGridListUIControl::RowsFor(c.products, grid->ColumnCount), c.expectedRows);
    eng::GameObject* row = MakeRow(c.cells);
    std::vector<int> shown;
    // Must be set before DisplayItem, which calls it for each product shown. The number of calls
    // is later compared with the number of expected products.
    grid->DisplayEvent = [&](CustomStoreProductObject&, int index) { shown.push_back(index); };
    grid->DisplayItem(*row, c.rowIndex);
    const auto& cells = row->GetComponent<Game::CustomStoreRowControl>()->CustomStoreProductList();
    ASSERT_EQ(cells.size(), c.active.size());
    std::vector<bool> active;
    std::vector<std::string> ids;
    // The product is read from active cells only, since a cell that was switched off need not have
    // one.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->gameObject().name(), "Cell" + std::to_string(i));
        active.push_back(cells[i]->gameObject().activeSelf());
        if (cells[i]->gameObject().activeSelf()) ids.push_back(cells[i]->Product()->_id);
    }
    EXPECT_EQ(active, c.active);
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(shown.size(), c.ids.size());
}

// In the first case row 1 of four columns starts at product 4, so P4 and P5 fill two cells and two
// go off. In the second the column count limits the row, so the fifth cell stays off although P4
// exists. In the third the two cells limit it, and P2 is not shown.
INSTANTIATE_TEST_SUITE_P(
    , GridRowTest,
    ::testing::Values(
        RowCase{"SixProductsInFourColumnsLeaveTwoCellsOff", 6, 4, 4, 1, 2, {true, true, false, false}, {"P4", "P5"}},
        RowCase{"AFiveCellRowOfFourColumnsDropsItsFifth",
                8,
                4,
                5,
                0,
                2,
                {true, true, true, true, false},
                {"P0", "P1", "P2", "P3"}},
        RowCase{"ColumnsAboveTheRowsCellsFillWhatThereIs", 3, 4, 2, 0, 1, {true, true}, {"P0", "P1"}}),
    [](const auto& p) { return std::string(p.param.name); });

struct WidthCase {
    float width;
    int columns;
};

class GridWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(GridWidthTest, TheColumnsAWidthHoldsAreOneAtLeast) {
    // 111 is the width of one column here. The result is the number of whole columns that fit,
    // raised to 1 when none does.
    EXPECT_EQ(CustomStoreGridListUIControl::ColumnsFor(GetParam().width, 111), GetParam().columns);
}

// 444 is exactly four times 111 and still holds 4, while 443 drops to 3. Widths 50 and 0 hold no
// whole column and give 1.
INSTANTIATE_TEST_SUITE_P(, GridWidthTest,
                         ::testing::Values(WidthCase{450, 4}, WidthCase{444, 4}, WidthCase{443, 3}, WidthCase{50, 1},
                                           WidthCase{0, 1}));

// A missing gift must not end the loop over the products: B in the middle is logged and left bare,
// and C after it still has to be joined.
TEST(GiftStoreGiftsTest, AProductWithoutItsGiftIsSkippedAndTheLaterOnesStillGetGiftAndRecord) {
    Game::NetCustomStore store;
    store.CustomStoreData = std::make_shared<Game::CustomStoreData>();
    // Gifts are found by the product's gift id, GA and GC, but records by the product's own id, A
    // and C.
    for (const char* id : {"A", "C"}) {
        auto gift = std::make_shared<Game::CustomGiftData>();
        gift->Info._id = std::string("G") + id;
        store.GiftList.push_back(gift);
        auto record = std::make_shared<Game::CustomStoreRecord>();
        record->StoreID = id;
        record->BuyCount = 2;
        store.CustomStoreData->RecordList.push_back(record);
    }
    const std::vector<std::shared_ptr<CustomStoreProduct>> products = {Product("A"), Product("B", "LOST"),
                                                                       Product("C")};
    // Captures the log before the call, because the missing gift is reported while the gifts are
    // being attached.
    eng::log::Capture log;
    CustomStoreGridListUIControl::AttachGifts(products, store);
    EXPECT_TRUE(log.HasError("Can't find GiftData : LOST"));
    EXPECT_TRUE(products[0]->GiftData && products[0]->Record);
    EXPECT_FALSE(products[1]->GiftData || products[1]->Record);
    ASSERT_TRUE(products[2]->GiftData && products[2]->Record);
    EXPECT_EQ(products[2]->GiftData->Info._id, "GC");
    EXPECT_EQ(products[2]->Record->BuyCount, 2);
}

// One product with its limit and purchases, and the two texts its cell must show; an empty text
// means that the line or mark is absent.
struct CountCase {
    const char* name;
    int resetInterval;
    int buyLimit;
    int bought; // -1: no record
    const char* count;
    const char* soldOut; // "back in " is followed by the record's days to its reset
};

// The buy-count and sold-out texts of a small language table; the demo tables come back afterwards.
class GiftCellTextTest : public ::testing::TestWithParam<CountCase> {
protected:
    // The texts are static and shared by the whole test program, so the language and its table are
    // set anew for each case and the demo tables are loaded again in TearDown. The small table
    // makes the chosen key visible in the result.
    void SetUp() override {
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        Game::LocalizationText::InitStaticData(Game::Languages::ENG,
                                               "KEY@VALUE\nUI_Store_BuyCount@{0}/{1}\nUI_Store_ToDayBuyCount@today "
                                               "{0}/{1}\nUI_Store_XDayBuyCount@{0} days {1}/{2}\n"
                                               "UI_Store_SoldOut@gone\nUI_Store_SoldOutCanReset@back in {0}\n",
                                               true);
    }
    void TearDown() override { gc_test::LoadDemoTables(); }
};

TEST_P(GiftCellTextTest, TheBuyCountLineAndTheSoldOutMarkFollowTheLimitAndTheRecord) {
    const CountCase& c = GetParam();
    auto product = Product("P");
    product->ResetInterval = c.resetInterval;
    product->BuyLimit = c.buyLimit;
    // A negative count leaves the product without a record, which is a different case from a
    // record with 0 purchases.
    if (c.bought >= 0) {
        product->Record = std::make_shared<Game::CustomStoreRecord>();
        product->Record->BuyCount = c.bought;
    }
    EXPECT_EQ(CustomStoreProductObject::BuyCountText(*product), c.count);
    std::string soldOut = c.soldOut;
    // The days left depend on the record's last reset and the current day, so they are worked out
    // here and cannot stand in the case table.
    if (soldOut == "back in ") soldOut += std::to_string(product->Record->ResetRemainDay(c.resetInterval));
    EXPECT_EQ(CustomStoreProductObject::SoldOutTextOf(*product), soldOut);
}

// The reset interval picks the text: 3 gives the line with the days, 1 the daily line and 0 the
// plain one. A missing record counts as 0 bought. Sold out means the limit is reached, with a
// return time only if the product resets. A limit of 0 means no limit, so even 9 purchases give
// neither text.
INSTANTIATE_TEST_SUITE_P(, GiftCellTextTest,
                         ::testing::Values(CountCase{"EveryThreeDaysSoldOut", 3, 2, 2, "3 days 2/2", "back in "},
                                           CountCase{"DailyWithoutRecord", 1, 5, -1, "today 0/5", ""},
                                           CountCase{"NeverResetSoldOut", 0, 1, 1, "1/1", "gone"},
                                           CountCase{"NoLimitNoLineNoMark", 1, 0, 9, "", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
