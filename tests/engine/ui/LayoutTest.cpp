/*
 * Checks the screen rectangles that RectTransforms compute from their anchors, and those that
 * list, row and grid groups and size fitters give to their children. The canvas is 1280 x 720 with
 * the origin at the bottom left and y pointing up, so lists fill downwards from the top edge of
 * their parent. A plain RectTransform answers at once, while groups and fitters place things on a
 * Step or on RebuildLayout. Their properties and children are therefore set up first and the
 * rectangles read afterwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace eng;
using namespace eng::ui;

namespace {

class LayoutTest : public ui_test::UiTest {
protected:
    // Sets only a size; the position is left to the group under test.
    RectTransform& Child(GameObject* parent, Vector2 size) {
        auto& rt = RectTransform::Of(*CreateUIObject("C", parent));
        rt.sizeDelta = size;
        return rt;
    }
};

struct RectCase {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

class RectTransformTest : public LayoutTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectTransformTest, ComputesTheScreenRectangleFromAnchorsPivotAndSize) {
    const RectCase& c = GetParam();
    auto& rt = RectTransform::Of(*CreateUIObject("R", canvasObject));
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    const Rect r = rt.ScreenRect();
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
    EXPECT_FLOAT_EQ(rt.width(), c.expected.width);
}

// Centred: (1280 - 100) / 2 = 590 and (720 - 100) / 2 = 310. Top left: the top edge is at 720 - 10
// = 710, and 50 lower is y = 660. With stretched anchors sizeDelta is added to the anchored span,
// so -40 leaves 1240 x 680.
INSTANTIATE_TEST_SUITE_P(Anchors, RectTransformTest,
                         ::testing::Values(
                             // Centred 100 x 100.
                             RectCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}, {590, 310, 100, 100}},
                             // Top-left corner, pivot top-left, 10 in from the edges.
                             RectCase{{0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 50}, {10, 660, 200, 50}},
                             // Stretched over the screen with 20 margins.
                             RectCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -40}, {20, 20, 1240, 680}},
                             // Stretched across the bottom, 80 high.
                             RectCase{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {0, 0, 1280, 80}}));

TEST_F(LayoutTest, OffsetsMoveTheEdgesAndScaleFactorAndLocalScaleScaleTheScreenRect) {
    auto& rt = RectTransform::Of(*CreateUIObject("R", canvasObject));
    rt.Stretch();
    rt.SetOffsetMin({10, 20});
    // The upper offsets are negative to move inwards: 1280 - 10 - 30 = 1240 wide and 720 - 20 - 40
    // = 660 high.
    rt.SetOffsetMax({-30, -40});
    EXPECT_EQ(rt.ScreenRect(), (Rect{10, 20, 1240, 660}));
    EXPECT_EQ(rt.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt.offsetMax(), (Vector2{-30, -40}));

    canvas->scaleFactor = 2.0f;
    EXPECT_EQ(rt.ScreenRect(), (Rect{20, 40, 2480, 1320}));
    // Put back to 1 so that only the local scale acts on the child below.
    canvas->scaleFactor = 1.0f;
    auto& child = RectTransform::Of(*CreateUIObject("C", &rt.gameObject()));
    child.sizeDelta = {100, 100};
    // The parent's scale shrinks the child from 100 to 50 about the shared centre, so the centre
    // stays where it was.
    rt.transform().localScale = {0.5f, 0.5f, 1};
    const Rect c = child.ScreenRect();
    EXPECT_FLOAT_EQ(c.width, 50.0f);
    EXPECT_EQ(c.Center(), rt.ScreenRect().Center());
}

TEST_F(LayoutTest, AVerticalGroupStacksChildrenWithPaddingSpacingAndSkipsInactiveOnes) {
    GameObject* list = Place("List", nullptr, {0, 0, 300, 600});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childAlignment = TextAnchor::UpperCenter;
    auto& a = Child(list, {100, 50});
    auto& hidden = Child(list, {100, 50});
    auto& b = Child(list, {200, 30});
    hidden.gameObject().SetActive(false);
    Step();
    // The list's top edge is at 600.
    EXPECT_EQ(a.ScreenRect(), (Rect{100, 530, 100, 50}));
    // The first child ends at 600 - 20 - 50 = 530, and this one at 530 - 5 - 30 = 495. The hidden
    // child takes neither height nor spacing. Centring gives x = (300 - 200) / 2 = 50.
    EXPECT_EQ(b.ScreenRect(), (Rect{50, 495, 200, 30}));
    // The widest child plus side padding is 200 + 20, and the heights add up to 50 + 5 + 30 + 20 =
    // 105.
    EXPECT_EQ(group->PreferredSize(), (Vector2{220, 105}));
}

TEST_F(LayoutTest, ControlledChildrenTakeTheirPreferredOrExpandedSizes) {
    GameObject* row = Place("Row", nullptr, {0, 0, 400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // With control on, the group sets the children's sizes, so the zero sizes given to them below
    // do not matter. Widths come from what they prefer: 120 from the LayoutElement and 4 x 10 = 40
    // from the text. Heights expand to the row's 100.
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = true;
    auto& a = Child(row, {0, 0});
    a.gameObject().AddComponent<LayoutElement>()->preferredWidth = 120;
    auto& b = Child(row, {0, 0});
    auto* label = b.gameObject().AddComponent<Text>();
    label->text = "abcd";
    label->fontSize = 20;
    // Lays out immediately, without running a Step.
    UISystem::Get().RebuildLayout();
    EXPECT_EQ(a.ScreenRect(), (Rect{0, 0, 120, 100}));
    EXPECT_EQ(b.ScreenRect(), (Rect{120, 0, 40, 100}));
}

// count goes to ColumnCount, width is that of the grid, and columns is the expected result.
struct GridCase {
    GridConstraint constraint;
    int count;
    float width;
    int columns;
};

class GridColumnsTest : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridColumnsTest, PicksTheColumnCountFromTheConstraint) {
    const GridCase& c = GetParam();
    GameObject* grid = Place("Grid", nullptr, {0, 0, c.width, 500});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    // With these sizes the second row's lower edge is 50 + 10 + 50 = 110 below the grid's top.
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->constraint = c.constraint;
    // Read as a number of columns or of rows depending on the constraint; the flexible cases go by
    // the width.
    g->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(&Child(grid, {1, 1}));
    EXPECT_EQ(g->ColumnCount(c.count), c.columns);
    Step();
    // The second row starts after `columns` cells.
    EXPECT_EQ(cells[static_cast<std::size_t>(c.columns)]->ScreenRect(), (Rect{0, 500 - 110, 100, 50}));
}

// Two columns need 210 and three need 3 x 100 + 2 x 10 = 320, so 300 fits two and exactly 320 fits
// three. With three rows fixed, 7 cells need 7 / 3 rounded up, which is 3 columns.
INSTANTIATE_TEST_SUITE_P(Constraints, GridColumnsTest,
                         ::testing::Values(GridCase{GridConstraint::Flexible, 7, 300, 2},
                                           GridCase{GridConstraint::Flexible, 7, 320, 3},
                                           GridCase{GridConstraint::FixedColumnCount, 7, 1000, 3},
                                           GridCase{GridConstraint::FixedRowCount, 7, 1000, 3}));

TEST_F(LayoutTest, AFitterSizesAListToItsChildrenBeforeTheParentPlacesIt) {
    GameObject* outer = Place("Outer", nullptr, {0, 0, 500, 700});
    auto* outerGroup = outer->AddComponent<VerticalLayoutGroup>();
    outerGroup->spacing = 10;
    GameObject* inner = CreateUIObject("Inner", outer);
    inner->AddComponent<VerticalLayoutGroup>();
    auto* fitter = inner->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    Child(inner, {80, 40});
    Child(inner, {60, 40});
    // Its place depends on the fitted height of Inner, 40 + 40 = 80. Were the outer group to run
    // before the fitter, it would use Inner's old height and put this child in the wrong place.
    auto& after = Child(outer, {50, 50});
    Step();
    EXPECT_EQ(RectTransform::Of(*inner).size(), (Vector2{80, 80}));
    EXPECT_EQ(after.ScreenRect(), (Rect{0, 700 - 80 - 10 - 50, 50, 50}));
}

TEST_F(LayoutTest, AFitterGrowsAWrappedTextToItsPreferredHeight) {
    auto* t = Control<Text>("T", nullptr, {0, 0, 100, 10});
    t->fontSize = 10;
    t->text = std::string(50, 'x'); // 250 wide: three lines at 100
    // Only the height is fitted. The width stays at 100, which is what makes the text wrap, and
    // three lines of 12 give 36.
    t->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    Step();
    EXPECT_FLOAT_EQ(t->rectTransform().height(), 36.0f);
}

} // namespace
