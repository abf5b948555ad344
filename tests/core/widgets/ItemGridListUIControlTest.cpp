/*
 * Checks a grid that lays items out as rows of icons in a recycling list: the number of columns
 * decides how many rows the list gets, and each row fills its icons from the items that belong to
 * it. The fixture assembles the grid while inactive, and the tests set the items, enable it and
 * step frames before reading the list. The display callback records which icon was given which
 * item index. With automatic width the column count is worked out again when the grid is resized.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "WidgetTest.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "items/ItemWidgetBinding.h"
#include "items/data/ItemData.h"

namespace widget_test {

using Game::ItemGridListUIControl;

struct WidthCase {
    float width;
    float cell;
    int columns;
};

class ItemGridColumnsTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ItemGridColumnsTest, TheColumnCountIsTheWholeCellsInTheWidthAndNeverBelowOne) {
    EXPECT_EQ(ItemGridListUIControl::ColumnsForWidth(GetParam().width, GetParam().cell), GetParam().columns);
}

// 450 / 111 is 4.05, so 4 columns, and 444 is exactly 4 cells and must not drop to 3. 110 holds no
// whole cell and is raised to 1. A zero or negative width and a zero cell also give 1, so later
// code can divide by the column count.
INSTANTIATE_TEST_SUITE_P(Widths, ItemGridColumnsTest,
                         ::testing::Values(WidthCase{450, 111, 4}, WidthCase{560, 111, 5}, WidthCase{444, 111, 4},
                                           WidthCase{110, 111, 1}, WidthCase{0, 111, 1}, WidthCase{500, 0, 1},
                                           WidthCase{-20, 111, 1}));

class ItemGridListUIControlTest : public WidgetTest {
protected:
    ItemGridListUIControlTest() {
        gridObject = eng::ui::CreateUIObject("Grid", canvasObject);
        // Stays inactive until a test enables it, so the grid first runs with its list, factory
        // and callback in place.
        gridObject->SetActive(false);
        eng::ui::RectTransform::Of(*gridObject).sizeDelta = {450, 600};
        auto* viewport = eng::ui::CreateUIObject("Viewport", gridObject);
        // Makes the viewport follow the grid's size, which the resizing test changes.
        eng::ui::RectTransform::Of(*viewport).Stretch();
        auto* content = eng::ui::CreateUIObject("Content", viewport);
        auto* scroll = gridObject->AddComponent<eng::ui::ScrollRect>();
        scroll->content.Reset(&eng::ui::RectTransform::Of(*content));
        scroll->viewport.Reset(&eng::ui::RectTransform::Of(*viewport));
        list = gridObject->AddComponent<eng::ui::RecyclingList>();
        list->cellSize = {450, 110};
        // A row cell with five icons named so that their order is fixed.
        list->cellFactory = [](eng::GameObject& parent) {
            auto* row = eng::ui::CreateUIObject("Row", &parent);
            // Created out of order on purpose: the grid has to order the icons by name, not by
            // their place in the row. Five is also the largest column count the tests reach.
            for (const char* name : {"Icon4", "Icon0", "Icon3", "Icon1", "Icon2"})
                eng::ui::CreateUIObject(name, row);
            return row;
        };
        grid = gridObject->AddComponent<ItemGridListUIControl>();
        grid->LoopScrollRect.Reset(list);
        grid->DisplayEvent = [this](eng::GameObject& icon, int index) { shown.emplace_back(icon.name(), index); };
    }

    // The items are blank because these tests depend only on how many there are.
    static std::vector<std::shared_ptr<Game::ItemData>> MakeItems(int count) {
        std::vector<std::shared_ptr<Game::ItemData>> items;
        for (int i = 0; i < count; ++i)
            items.push_back(std::make_shared<Game::ItemData>());
        return items;
    }

    eng::GameObject* gridObject = nullptr;
    eng::ui::RecyclingList* list = nullptr;
    ItemGridListUIControl* grid = nullptr;
    std::vector<std::pair<std::string, int>> shown;
};

TEST_F(ItemGridListUIControlTest, NineItemsInFourColumnsFillThreeRowsAndTheLastRowShowsOneIcon) {
    grid->SetItems(MakeItems(9));
    EXPECT_EQ(list->totalCount(), 0); // nothing is filled before the grid is first enabled
    gridObject->SetActive(true);
    Step(2);
    // 9 items in 4 columns need 3 rows, the last one partly filled. At 110 high all three fit in
    // the 600 of the grid, so row 2 has a live cell.
    EXPECT_EQ(list->totalCount(), 3);
    eng::GameObject* last = list->CellFor(2);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->FindChild("Icon0")->activeSelf());
    for (const char* hidden : {"Icon1", "Icon2", "Icon3", "Icon4"})
        EXPECT_FALSE(last->FindChild(hidden)->activeSelf());
    // Row 2 starts at item 2 x 4 = 8, the ninth and last.
    EXPECT_EQ(shown.back(), (std::pair<std::string, int>{"Icon0", 8}));
    // One call per item: icons that are hidden, or filled a second time, would change the count.
    EXPECT_EQ(shown.size(), 9u);
}

TEST_F(ItemGridListUIControlTest, AutomaticWidthFollowsTheGridAndRefills) {
    grid->IsAutoWidth = true;
    grid->SetItems(MakeItems(10));
    gridObject->SetActive(true);
    Step(2);
    EXPECT_EQ(grid->ColumnCount, 4);
    EXPECT_EQ(list->totalCount(), 3);
    // 560 / 111 gives 5 columns, so the 10 items now need 2 rows instead of 3.
    eng::ui::RectTransform::Of(*gridObject).sizeDelta = {560, 600};
    Step(2);
    EXPECT_EQ(grid->ColumnCount, 5);
    EXPECT_EQ(list->totalCount(), 2);
    // Narrower than one cell: a single column remains and each item takes a row of its own.
    eng::ui::RectTransform::Of(*gridObject).sizeDelta = {60, 600};
    Step(2);
    EXPECT_EQ(grid->ColumnCount, 1);
    EXPECT_EQ(list->totalCount(), 10);
}

TEST_F(ItemGridListUIControlTest, SetItemsKeepsMapOrderAndCounts) {
    // The items of a map come from the item folder's binding, as items installs it.
    Game::ClientServices::Current().Set<Game::ItemGridBinding>(std::make_shared<Game::ItemWidgetBinding>());
    // The keys are strings, so the map sorts them as text and "12" comes before "7". The item with
    // count 9 is therefore first, although it is written second.
    grid->SetItems(std::map<std::string, int>{{"7", 3}, {"12", 9}});
    ASSERT_EQ(grid->Items().size(), 2u);
    EXPECT_EQ(grid->Items()[0]->StaticID(), "12");
    EXPECT_EQ(grid->Items()[0]->Count, 9);
    EXPECT_EQ(grid->Items()[1]->Count, 3);
}

} // namespace widget_test
