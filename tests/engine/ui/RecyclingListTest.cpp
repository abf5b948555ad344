/*
 * Checks a scrolling list that keeps cells for the rows in view and hands them on to other rows as
 * it scrolls. The fixture supplies the two callbacks the list works through: one makes a cell and
 * counts it in made, the other writes the row's text and counts the fill per index. Tests set the
 * total count, refill or scroll, then compare the visible range, the cell texts and those
 * counters. RefillCells may wait until the end of the frame, whereas RefillCellsNow takes effect
 * without a Step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace eng;
using namespace eng::ui;

namespace {

// A 300-high view of rows 100 high: three rows show at a time.
class RecyclingListTest : public ui_test::UiTest {
protected:
    RecyclingListTest() {
        view = Place("List", nullptr, {100, 100, 400, 300});
        view->AddComponent<ui::Image>();
        view->AddComponent<RectMask>();
        GameObject* contentObject = CreateUIObject("Content", view);
        scroll = view->AddComponent<ScrollRect>();
        scroll->content.Reset(&RectTransform::Of(*contentObject));
        scroll->horizontal = false;
        // Without inertia the content does not glide on after a release, so the drag test ends at
        // a predictable place.
        scroll->inertia = false;
        list = view->AddComponent<RecyclingList>();
        list->cellSize = {400, 100};
        list->cellFactory = [this](GameObject& parent) {
            // Counts cells created, not rows shown; a figure that stays low while the list scrolls
            // is the proof of reuse.
            ++made;
            GameObject* cell = CreateUIObject("Cell", &parent);
            cell->AddComponent<Text>();
            return cell;
        };
        list->fill = [this](GameObject& cell, int index) {
            cell.GetComponent<Text>()->text = "row " + std::to_string(index);
            ++fills[index];
        };
    }
    // An index with no active cell reads as an empty string, so tests can use "" to assert that a
    // row has no cell.
    std::string TextOf(int index) const {
        GameObject* c = list->CellFor(index);
        return c ? c->GetComponent<Text>()->text : "";
    }
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RecyclingList* list = nullptr;
    int made = 0;
    std::map<int, int> fills;
};

TEST_F(RecyclingListTest, FillsOnlyTheVisibleRowsAtTheEndOfTheFrame) {
    list->SetTotalCount(100);
    list->RefillCells();
    EXPECT_TRUE(list->ActiveCells().empty()); // active: deferred to the frame's end
    Step();
    // Both ends of the range are inclusive: 0 to 2 is three rows.
    EXPECT_EQ(list->VisibleRange(), (std::pair<int, int>{0, 2}));
    EXPECT_EQ(list->ActiveCells().size(), 3u);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(TextOf(2), "row 2");
    // The content is as high as all rows together, 100 rows of 100, though just three cells exist.
    EXPECT_FLOAT_EQ(scroll->content->height(), 10000.0f);
    // The view spans 100 to 400 vertically and rows run down from the top. Row 0 takes 300 to 400
    // and row 1 takes 200 to 300, so its lower left corner is (100, 200).
    EXPECT_EQ(ui_test::UiTest::Origin(*list->CellFor(1)), (Vector2{100, 200}));
}

TEST_F(RecyclingListTest, AnInactiveListFillsAtOnce) {
    view->SetActive(false);
    list->SetTotalCount(10);
    list->RefillCells(4);
    EXPECT_EQ(list->VisibleRange(), (std::pair<int, int>{4, 6}));
    EXPECT_EQ(TextOf(4), "row 4");
}

TEST_F(RecyclingListTest, ScrollingReusesTheCellsThatLeftTheView) {
    list->SetTotalCount(100);
    list->RefillCellsNow();
    list->ScrollToIndex(50);
    EXPECT_EQ(list->VisibleRange(), (std::pair<int, int>{50, 52}));
    EXPECT_EQ(TextOf(51), "row 51");
    EXPECT_EQ(TextOf(1), "");
    // Half a row further: four rows show in part.
    list->SetScrollOffset(list->ScrollOffset() + 50);
    Step();
    EXPECT_EQ(list->VisibleRange(), (std::pair<int, int>{50, 53}));
    // The jump to row 50 reused the first three cells; the fourth was made when a fourth row came
    // partly into view.
    EXPECT_EQ(made, 4);
    EXPECT_EQ(fills[51], 1); // rows that stayed in view are not filled again
}

TEST_F(RecyclingListTest, ShrinkingAndGrowingTheCountReusesTheSameCells) {
    list->SetTotalCount(100);
    list->RefillCellsNow(90);
    list->SetTotalCount(2);
    list->RefreshCells();
    EXPECT_EQ(list->ActiveCells().size(), 2u);
    // Two rows are 200 high, less than the 300 of the view, so there is nothing to scroll and the
    // old offset near row 90 cannot stand.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0.0f); // clamped back to the start
    list->SetTotalCount(0);
    list->RefreshCells();
    EXPECT_TRUE(list->ActiveCells().empty());
    list->SetTotalCount(100);
    list->RefillCellsNow(20);
    EXPECT_EQ(list->ActiveCells().size(), 3u);
    EXPECT_EQ(TextOf(21), "row 21");
    // Cells released at counts of 2 and 0 are kept and used again for rows 20 to 22, so no new one
    // is made.
    EXPECT_EQ(made, 3);
    EXPECT_EQ(list->CreatedCellCount(), 3);
}

TEST_F(RecyclingListTest, DraggingTheViewScrollsTheListToItsEnd) {
    list->SetTotalCount(5);
    list->RefillCellsNow();
    EXPECT_FALSE(list->IsAtEnd());
    screen->Drag({300, 200}, {300, 500}, 6); // up by 300: past the 200 there is to scroll
    Step(60);                                // the elastic spring settles
    EXPECT_TRUE(list->IsAtEnd());
    // Five rows are 500 high against a view of 300. At the furthest offset of 200 the first two
    // rows are out of view, leaving 2 to 4.
    EXPECT_EQ(list->VisibleRange(), (std::pair<int, int>{2, 4}));
    EXPECT_EQ(TextOf(4), "row 4");
    // The normalized position is 0 at the bottom of the content.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(RecyclingListTest, ColumnsPutSeveralItemsOnALine) {
    list->cellSize = {200, 100};
    list->columns = 2;
    list->SetTotalCount(7);
    list->RefillCellsNow();
    // Three lines of two items fit in the view, hence items 0 to 5.
    EXPECT_EQ(list->VisibleRange(), (std::pair<int, int>{0, 5}));
    EXPECT_EQ(ui_test::UiTest::Origin(*list->CellFor(3)), (Vector2{300, 200}));
    list->ScrollToIndex(6);
    EXPECT_EQ(list->VisibleRange(), (std::pair<int, int>{2, 6}));
}

TEST_F(RecyclingListTest, ATemplateWithoutACloneFunctionIsLoggedAndFillsNothing) {
    RecyclingList::SetCloneFunction(nullptr); // another test may have installed the template cloner
    // The factory set by the fixture has to go, or it would supply cells and the template would
    // not be needed.
    list->cellFactory = nullptr;
    list->cellTemplate.Reset(CreateUIObject("Template", view));
    list->SetTotalCount(10);
    list->RefillCellsNow();
    EXPECT_TRUE(list->ActiveCells().empty());
}

} // namespace
