/*
 * Drives a horizontal strip that keeps one cell on its centre, built over a scroll view and a
 * one-row grid. Fill sets the count and rebuilds the cells around a start index; the widget then
 * moves the content, scales and sorts the cells by their distance from the target and reports
 * through two callbacks, which the fixture records. Per-frame work begins with the first drag, so
 * a test that needs it starts a drag or sets IsInit itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/widgets/CenterScrollRect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIObjects.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::CenterScrollRect;

constexpr float CellWidth = 100;
constexpr float Spacing = 20;
// Cell centres lie 100 + 20 = 120 apart, the step in which the expected positions are counted.
constexpr float Pitch = CellWidth + Spacing;

// A strip of cells 100 wide and 20 apart in the middle of the main canvas; each cell has its own canvas.
class CenterScrollRectTest : public gc_test::ScreenTest {
protected:
    CenterScrollRectTest() {
        eng::GameObject* root = eng::ui::CreateUIObject("Strip", canvasObject);
        eng::ui::RectTransform::Of(*root).sizeDelta = {1000, 300};
        root->AddComponent<eng::ui::Image>()->color = {1, 1, 1, 0.01f};
        scroll = root->AddComponent<eng::ui::ScrollRect>();
        scroll->vertical = false;
        scroll->movementType = eng::ui::MovementType::Unrestricted;
        eng::GameObject* contentObject = eng::ui::CreateUIObject("Content", root);
        content = &eng::ui::RectTransform::Of(*contentObject);
        content->sizeDelta = {0, 200};
        scroll->content.Reset(content);
        grid = contentObject->AddComponent<eng::ui::GridLayoutGroup>();
        grid->cellSize = {CellWidth, 200};
        grid->spacing = {Spacing, 0};
        grid->constraint = eng::ui::GridConstraint::FixedRowCount;
        grid->constraintCount = 1;
        // Middle alignment spreads the row evenly about the content's centre, so an odd count has
        // a cell there and an even count a gap.
        grid->childAlignment = eng::ui::TextAnchor::MiddleCenter;
        eng::GameObject* cell = eng::ui::CreateUIObject("Cell", contentObject);
        cell->AddComponent<eng::ui::Canvas>()->overrideSorting = true;

        strip = root->AddComponent<CenterScrollRect>();
        strip->ObjectPrefab.Reset(cell);
        strip->ScrollRect.Reset(scroll);
        strip->ListLayout.Reset(grid);
        strip->ItemDisplayAction = [this](eng::ui::RectTransform&, int index) { displayed.push_back(index); };
        strip->ChangeTargetAction = [this](eng::ui::RectTransform&, int index) { announced.push_back(index); };
    }

    // The count has to be set first, because RefillCells builds that many cells; start is the
    // index to centre.
    void Fill(int count, int start = 0) {
        strip->totalCount = count;
        strip->RefillCells(start);
    }
    float Scale(int index) const {
        return strip->ObjectList[static_cast<std::size_t>(index)]->transform().localScale.x;
    }
    // The lookup with at() throws for an index without a canvas, so this is for strips whose
    // prefab has one.
    int Order(int index) const { return strip->CanvasMap.at(index)->sortingOrder; }

    eng::ui::ScrollRect* scroll = nullptr;
    eng::ui::RectTransform* content = nullptr;
    eng::ui::GridLayoutGroup* grid = nullptr;
    CenterScrollRect* strip = nullptr;
    std::vector<int> displayed;
    std::vector<int> announced;
};

TEST_F(CenterScrollRectTest, CentringPutsTheTargetCellOnTheWidgetWithHalfAStepOffsetForEvenCounts) {
    struct Case {
        int count;
        int target;
        float x;
    };
    // The content moves by ((count - 1) / 2 - target) * 120, without rounding: target 0 of 4 cells
    // gives 1.5 * 120 = 180, and target 2 of 5 gives 0.
    const Case cases[] = {
        {5, 2, 0},
        {5, 0, 2 * Pitch},
        {5, 4, -2 * Pitch},
        {4, 1, Pitch / 2},
        {4, 2, -Pitch / 2},
        {4, 0, 1.5f * Pitch},
        {4, 3, -1.5f * Pitch},
        {2, 0, Pitch / 2},
        {2, 1, -Pitch / 2},
        {1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " cells, target " + std::to_string(c.target));
        Fill(c.count, c.target);
        EXPECT_NEAR(content->anchoredPosition.x, c.x, 1e-3f);
        EXPECT_EQ(strip->_NowTargetIndex, c.target);
        Step();
        // After the layout has run, the centred cell is the one nearest to the widget.
        EXPECT_EQ(strip->GetTargetIndex(), c.target);
    }
    // The Center offset is added to the position: the middle one of five cells would need 0, so
    // the content lands at 15.
    strip->Center = {15, 0, 0};
    Fill(5, 2);
    EXPECT_NEAR(content->anchoredPosition.x, 15, 1e-3f);
}

TEST_F(CenterScrollRectTest, CellsShrinkAndFallBackAwayFromTheCentreAndVanishBeyondHalfTheShowCount) {
    struct Case {
        int showCount;
        std::vector<float> scales;
        std::vector<int> orders;
    };
    // A cell d steps from the centre has scale 1 - 0.1 * d and order half + 1 - d, where half is
    // ShowCount / 2 in whole numbers; beyond half both are 0. ShowCount 4 and 5 both give 2 and
    // look the same, while 3 gives 1, so the centre's order drops from 3 to 2.
    const Case cases[] = {
        {5, {0, 0.8f, 0.9f, 1, 0.9f, 0.8f, 0}, {0, 1, 2, 3, 2, 1, 0}},
        {4, {0, 0.8f, 0.9f, 1, 0.9f, 0.8f, 0}, {0, 1, 2, 3, 2, 1, 0}},
        {3, {0, 0, 0.9f, 1, 0.9f, 0, 0}, {0, 0, 1, 2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ShowCount " + std::to_string(c.showCount));
        strip->ShowCount = c.showCount;
        Fill(7, 3);
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(Scale(i), c.scales[static_cast<std::size_t>(i)], 1e-5f) << "cell " << i;
            EXPECT_EQ(Order(i), c.orders[static_cast<std::size_t>(i)]) << "cell " << i;
        }
    }
}

TEST_F(CenterScrollRectTest, WithoutSetTheScaleEasesTowardItsTargetAndACellWithoutCanvasOnlyScales) {
    // The canvas goes from the prefab before the first Fill, so the cells made from it have none
    // and CanvasMap stays empty.
    eng::Destroy(strip->ObjectPrefab->GetComponent<eng::ui::Canvas>());
    Step();
    Fill(3, 0);
    EXPECT_TRUE(strip->CanvasMap.empty());
    EXPECT_NEAR(Scale(0), 1.0f, 1e-5f);
    // Target 2 is two steps from cell 0, whose goal is then 0.8. With false the scale covers just
    // part of the way from 1.0, so it lies between the two.
    strip->ProcessSize(2, false);
    const float eased = Scale(0);
    EXPECT_LT(eased, 1.0f);
    EXPECT_GT(eased, 0.8f);
}

TEST_F(CenterScrollRectTest, ACellExactlyBetweenTwoGoesToTheLowerIndex) {
    Fill(4, 1);
    // With the content at 0 the four cells sit at -180, -60, 60 and 180, so cells 1 and 2 are
    // equally near.
    content->anchoredPosition = {0, content->anchoredPosition.y};
    Step();
    EXPECT_EQ(strip->GetTargetIndex(), 1);
}

TEST_F(CenterScrollRectTest, NoCellsLeavesNothingAndTheFrameWorkFindsNoTarget) {
    Fill(3, 1);
    Fill(0, 0);
    EXPECT_TRUE(strip->ObjectList.empty());
    EXPECT_EQ(strip->CacheList.size(), 3u);
    for (const auto& cell : strip->CacheList)
        EXPECT_FALSE(cell->gameObject().activeSelf());
    EXPECT_EQ(strip->GetTargetIndex(), -1);
    // Set by hand instead of by a drag, to run the per-frame work while the target index is -1; it
    // must neither move the content nor announce a cell.
    strip->IsInit = true;
    const eng::Vector2 before = content->anchoredPosition;
    announced.clear();
    Step(5);
    EXPECT_EQ(content->anchoredPosition, before);
    EXPECT_TRUE(announced.empty());
}

TEST_F(CenterScrollRectTest, RefillingReusesHiddenCellsAndAnnouncesOnlyANewCentre) {
    Fill(5, 2);
    EXPECT_EQ(displayed, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(announced, (std::vector<int>{2}));
    std::vector<eng::ui::RectTransform*> first;
    for (const auto& cell : strip->ObjectList)
        first.push_back(cell.Get());
    EXPECT_EQ(strip->ObjectList[3]->gameObject().name(), "Cell(3)");
    EXPECT_FALSE(strip->ObjectPrefab->activeSelf());

    // Going from five cells to three puts two into CacheList, and the next fill of five takes them
    // back instead of making new ones.
    Fill(3, 2);
    EXPECT_EQ(announced, (std::vector<int>{2})) << "the same centre is not announced again";
    EXPECT_EQ(strip->CacheList.size(), 2u);
    Fill(5, 4);
    EXPECT_EQ(announced, (std::vector<int>{2, 4}));
    EXPECT_TRUE(strip->CacheList.empty());
    for (const auto& cell : strip->ObjectList)
        EXPECT_NE(std::find(first.begin(), first.end(), cell.Get()), first.end()) << "no new cell was made";
}

TEST_F(CenterScrollRectTest, ASwipeRescalesWhileDraggingCoastsOnInertiaThenGlidesTheNearestCellToTheCentre) {
    Fill(7, 3);
    Step();
    EXPECT_FALSE(strip->IsInit) << "nothing runs per frame before the first drag";
    Screen().Drag("Canvas/Strip", {-260, 0}, 4);
    EXPECT_TRUE(strip->IsInit);
    EXPECT_FALSE(strip->IsDrag);
    ASSERT_TRUE(strip->IsMove);
    ASSERT_GT(std::fabs(scroll->velocity().x), 1.0f) << "the release leaves the scroll view coasting";

    // Coasting: the list does not pull the content while the scroll view still moves it.
    ASSERT_TRUE(StepUntil([&] { return !strip->IsMove; }, 600));
    EXPECT_EQ(scroll->velocity().x, 0.0f);
    // Read once the coasting has ended; the glide that follows must bring this same cell to the
    // centre.
    const int target = strip->GetTargetIndex();
    EXPECT_GT(target, 3) << "a swipe to the left brings later cells to the centre";
    Step(120);
    EXPECT_EQ(strip->_NowTargetIndex, target);
    EXPECT_NEAR(content->anchoredPosition.x, strip->CenterPosition(target).x, 0.5f);
    EXPECT_NEAR(Scale(target), 1.0f, 1e-3f);
    EXPECT_EQ(announced.back(), target);
}

TEST_F(CenterScrollRectTest, WhileDraggingTheNearestCellIsAnnouncedButTheContentIsNotPulled) {
    Fill(7, 3);
    eng::ui::PointerEventData data;
    strip->OnBeginDrag(data);
    // At -132, cell 4 (which rests at 120) is 12 off the centre and cell 3 is 132 off. A pull
    // would move the content toward -120, so an unchanged -132 shows that dragging holds it back.
    content->anchoredPosition = {-Pitch * 1.1f, content->anchoredPosition.y};
    Step(3);
    EXPECT_EQ(strip->_NowTargetIndex, 4);
    EXPECT_NEAR(content->anchoredPosition.x, -Pitch * 1.1f, 1e-3f);
    strip->OnPointerExit(data);
    EXPECT_FALSE(strip->IsDrag);
}

} // namespace
