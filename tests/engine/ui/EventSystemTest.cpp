/*
 * Sends simulated touches, mouse moves, taps and drags through the event system and checks which
 * object receives which pointer event, and in what order. The fixture places a button at x 100 to
 * 300 and y 100 to 180 and counts its clicks; tests lay other objects over it, under it or beside
 * it. Input set from a test is handled on the next Step, so a gesture needs a Step between its
 * press, its moves and its release. Objects meant to be hit carry an Image, as that is what the
 * raycast finds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using namespace eng;
using namespace eng::ui;

namespace {

using Calls = std::vector<std::string>;

// Records the pointer events it receives, by name.
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // One list for all kinds of event, so a comparison checks their order relative to one another
    // too.
    Calls calls;
    Vector2 lastDragPosition{};
    void OnPointerEnter(PointerEventData&) override { calls.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { calls.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { calls.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { calls.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { calls.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(PointerEventData& d) override {
        calls.push_back("drag");
        lastDragPosition = d.position;
    }
    void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
};

class EventSystemTest : public ui_test::UiTest {
protected:
    EventSystemTest() {
        button = Control<Button>("OK", nullptr, {100, 100, 200, 80});
        button->gameObject().AddComponent<Image>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Down and up fall into separate steps, as with a real finger, so the press is handled before
    // the release arrives. Touch 0 is free again afterwards, which lets a test tap repeatedly.
    void TouchTap(Vector2 at) {
        input().TouchBegin(0, at);
        Step();
        input().TouchEnd(0);
        Step();
    }
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, ATapOnAButtonClicksItOnce) {
    TouchTap({150, 120});
    EXPECT_EQ(clicks, 1);
    TouchTap({50, 50}); // beside it
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonThatIsNotInteractableIgnoresAPress) {
    button->interactable = false;
    TouchTap({150, 120});
    EXPECT_FALSE(button->Press());
    EXPECT_FALSE(screen->Press("Canvas/OK"));
    EXPECT_EQ(clicks, 0);
    // The button's own flag is on again, so in the second half only the CanvasGroup can be what
    // stops the tap.
    button->interactable = true;
    button->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    TouchTap({150, 120});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, AButtonReportsItsHoldFromTheTouchDownToTheTouchUpOrItsDisabling) {
    std::vector<std::string> calls;
    button->onPress.AddListener([&] { calls.push_back("press"); });
    button->onRelease.AddListener([&] { calls.push_back("release"); });
    button->onClick.AddListener([&] { calls.push_back("click"); });

    input().TouchBegin(0, {150, 120});
    // The touch stays down for three steps, yet the press is reported once and not once per step.
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"press"}));
    EXPECT_TRUE(button->IsHeld());
    input().TouchEnd(0);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_FALSE(button->IsHeld());

    calls.clear();
    input().TouchBegin(0, {150, 120});
    Step();
    // Hiding the button ends the hold at once, without waiting for a Step, and counts as a release
    // but not as a click.
    button->gameObject().SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"})) << "a hidden button lets go";
    input().TouchEnd(0);
    Step();
    // The finger lifting later must not send a second release or a late click.
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    button->gameObject().SetActive(true);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release", "click"})) << "a press from code as a tap";
    button->interactable = false;
    // A refused Hold sends no event either, so the three entries from Press remain.
    EXPECT_FALSE(button->Hold());
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventSystemTest, ClicksOnAChildLabelReachTheButton) {
    // The label lies over the button and takes the hit, but handles no clicks itself. The click
    // passes up the hierarchy to the button.
    Control<Image>("Label", &button->gameObject(), {110, 110, 50, 20});
    TouchTap({120, 115});
    EXPECT_EQ(clicks, 1);
}

// The parameter is the raycastTarget flag of the overlay.
class OverlayTest : public EventSystemTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OverlayTest, AnImageOnTopBlocksTheClickUnlessItsRaycastTargetIsOff) {
    const bool raycastTarget = GetParam();
    // Created after the button, so it is the later sibling and lies on top of it across the whole
    // screen.
    auto* overlay = Control<Image>("Overlay", nullptr, {0, 0, 1280, 720});
    overlay->raycastTarget = raycastTarget;
    TouchTap({150, 120});
    EXPECT_EQ(clicks, raycastTarget ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(RaycastTarget, OverlayTest, ::testing::Bool());

TEST_F(EventSystemTest, TheLaterSiblingAndTheHigherSortingCanvasAreOnTop) {
    // Covers the button's corner from 100 to 150, so the probe point (120, 120) lies inside both.
    auto* cover = Control<Button>("Cover", nullptr, {100, 100, 50, 50});
    cover->gameObject().AddComponent<Image>();
    EventSystem& es = screen->eventSystem();
    EXPECT_EQ(es.Raycast({120, 120}).gameObject.Get(), &cover->gameObject());
    cover->gameObject().SetAsFirstSibling();
    EXPECT_EQ(es.Raycast({120, 120}).gameObject.Get(), &button->gameObject());

    // Sorting order between canvases outranks sibling order within one: at 10 the popup wins over
    // the button, at -1 it falls behind the fixture's canvas and loses.
    GameObject* topCanvas = CreateUIObject("Top");
    topCanvas->AddComponent<Canvas>()->sortingOrder = 10;
    auto* popup = Control<Image>("Popup", topCanvas, {0, 0, 300, 300});
    EXPECT_EQ(es.Raycast({120, 120}).gameObject.Get(), &popup->gameObject());
    topCanvas->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(es.Raycast({120, 120}).gameObject.Get(), &button->gameObject());
}

TEST_F(EventSystemTest, AMaskHidesTheHitsOfChildrenOutsideIt) {
    GameObject* view = Place("View", nullptr, {500, 500, 100, 100});
    view->AddComponent<RectMask>();
    auto* inside = Control<Image>("In", view, {510, 510, 20, 20});
    // A child of the view, but at x = 700 it lies outside the masked area of 500 to 600. Nothing
    // else is there, so the raycast comes back invalid until the mask is disabled.
    auto* outside = Control<Image>("Out", view, {700, 510, 20, 20});
    EventSystem& es = screen->eventSystem();
    EXPECT_EQ(es.Raycast({515, 515}).gameObject.Get(), &inside->gameObject());
    EXPECT_FALSE(es.Raycast({705, 515}).IsValid());
    view->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_EQ(es.Raycast({705, 515}).gameObject.Get(), &outside->gameObject());
}

TEST_F(EventSystemTest, PointerOverUiFollowsTheMouse) {
    EventSystem& es = screen->eventSystem();
    EXPECT_FALSE(es.IsPointerOverUI()); // no mouse, no touch
    // Hovering is enough; no button needs to be pressed.
    input().MouseMove({150, 120});
    Step();
    EXPECT_TRUE(es.IsPointerOverUI());
    EXPECT_EQ(es.ObjectUnderPointer(), &button->gameObject());
    input().MouseMove({900, 600});
    Step();
    EXPECT_FALSE(es.IsPointerOverUI());
}

TEST_F(EventSystemTest, PointerOverUiFallsBackToTheFirstTouch) {
    EventSystem& es = screen->eventSystem();
    input().MouseMove({900, 600}); // a mouse over nothing
    // The touch has an id other than 0 to show that the lookup goes by touch id and not by
    // position in a list. The mouse stays over nothing, so the positive answer can only come from
    // the touch.
    input().TouchBegin(4, {150, 120});
    Step();
    EXPECT_TRUE(es.IsPointerOverUI());
    EXPECT_TRUE(es.IsPointerOverGameObject(4));
    EXPECT_FALSE(es.IsPointerOverGameObject(kMousePointerId));
    input().TouchEnd(4);
    Step(2);
    EXPECT_FALSE(es.IsPointerOverUI());
}

// The distance is a horizontal move in pixels, made in one step.
struct DragCase {
    int threshold;
    float distance;
    bool dragged;
};

class DragThresholdTest : public EventSystemTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThresholdTest, AMoveBeyondTheThresholdIsADragAndNotAClick) {
    const DragCase& c = GetParam();
    screen->eventSystem().pixelDragThreshold = c.threshold;
    // The pad reaches from x = 400 to 800, so even the longest move, from 500 to 540, stays on it.
    // A click that does not come is then due to the threshold and not to leaving the pad.
    auto* rec = Control<PointerRecorder>("Pad", nullptr, {400, 100, 400, 400});
    rec->gameObject().AddComponent<Image>();
    input().TouchBegin(0, {500, 200});
    Step();
    input().TouchMove(0, {500 + c.distance, 200});
    Step();
    input().TouchEnd(0);
    Step();
    if (c.dragged) {
        // One move past the threshold sends both begin and drag in the same step. The release
        // sends up before end, and a drag suppresses the click.
        EXPECT_EQ(rec->calls, (Calls{"enter", "down", "begin", "drag", "up", "end", "exit"}));
        EXPECT_EQ(rec->lastDragPosition, (Vector2{500 + c.distance, 200}));
    } else {
        EXPECT_EQ(rec->calls, (Calls{"enter", "down", "up", "click", "exit"}));
    }
}

// A move equal to the threshold already counts as a drag: 10 at threshold 10. The same 40 pixels
// are a drag at threshold 10 and a click at 50.
INSTANTIATE_TEST_SUITE_P(Distances, DragThresholdTest,
                         ::testing::Values(DragCase{10, 5.0f, false}, DragCase{10, 10.0f, true},
                                           DragCase{10, 40.0f, true}, DragCase{50, 40.0f, false}));

TEST_F(EventSystemTest, TheMouseSendsEnterAndExitAlongTheHierarchy) {
    auto* outer = Control<PointerRecorder>("Outer", nullptr, {600, 100, 300, 300});
    outer->gameObject().AddComponent<Image>();
    auto* inner = Control<PointerRecorder>("Inner", &outer->gameObject(), {650, 150, 50, 50});
    inner->gameObject().AddComponent<Image>();
    input().MouseMove({610, 110});
    Step();
    input().MouseMove({660, 160}); // into the child: the parent keeps the pointer
    Step();
    input().MouseMove({610, 110}); // back out of the child
    Step();
    input().MouseMove({10, 10}); // off both
    Step();
    // Enter and exit follow the chain of parents under the pointer. Outer is still in that chain
    // while the pointer is on Inner, so it gets no exit on the way in and no second enter on the
    // way out.
    EXPECT_EQ(outer->calls, (Calls{"enter", "exit"}));
    EXPECT_EQ(inner->calls, (Calls{"enter", "exit"}));
}

TEST_F(EventSystemTest, EventTriggerEntriesAddedAtRunTimeReceiveTheirKinds) {
    auto* trigger = button->gameObject().AddComponent<EventTrigger>();
    Calls calls;
    trigger->AddEntry(EventKind::PointerDown, [&](PointerEventData&) { calls.push_back("down"); });
    trigger->AddEntry(EventKind::PointerUp, [&](PointerEventData&) { calls.push_back("up"); });
    // The id is kept because RemoveCallback takes away a single callback, whereas RemoveEntry
    // below drops the entry by its kind. Only the up callback is left for the second tap.
    const auto id = trigger->AddEntry(EventKind::PointerClick, [&](PointerEventData&) { calls.push_back("click"); });
    TouchTap({150, 120});
    EXPECT_EQ(calls, (Calls{"down", "up", "click"}));
    EXPECT_EQ(clicks, 1); // the button still clicks
    trigger->RemoveCallback(EventKind::PointerClick, id);
    trigger->RemoveEntry(EventKind::PointerDown);
    calls.clear();
    TouchTap({150, 120});
    EXPECT_EQ(calls, (Calls{"up"}));
}

TEST_F(EventSystemTest, AClickOnlyTriggerDoesNotSwallowTheDragOfTheScrollViewAboveIt) {
    GameObject* view = Place("View", nullptr, {600, 100, 300, 300});
    view->AddComponent<Image>();
    auto* content = &RectTransform::Of(*Place("Content", view, {600, 100, 300, 1000}));
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content.Reset(content);
    // Without limits and inertia the content follows the pointer exactly, so the expected shift is
    // simply 420 - 320 = 100.
    scroll->movementType = MovementType::Unrestricted;
    scroll->inertia = false;
    auto* cell = Control<Image>("Cell", &content->gameObject(), {600, 300, 300, 50});
    int cellClicks = 0;
    // The trigger has a click entry only. The search for a drag handler must go past it and up to
    // the ScrollRect on the view.
    cell->gameObject().AddComponent<EventTrigger>()->AddEntry(EventKind::PointerClick,
                                                              [&](PointerEventData&) { ++cellClicks; });
    const float before = content->anchoredPosition.y;
    screen->Drag({700, 320}, {700, 420}, 4);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y - before, 100.0f);
    EXPECT_EQ(cellClicks, 0);
    // The cell moved with the content from y = 300 to 400, so a tap at 420 now meets it. It lies
    // above the view's top edge there, but the view has no mask to cut it off.
    screen->Tap({700, 420});
    EXPECT_EQ(cellClicks, 1);
}

TEST_F(EventSystemTest, DestroyingThePressedPanelMidPressIsSafeAndTheEventSystemGoesOn) {
    GameObject* panel = Place("Panel", nullptr, {0, 0, 1280, 720});
    auto* rec = Control<PointerRecorder>("Pad", panel, {0, 0, 400, 400});
    rec->gameObject().AddComponent<Image>();
    input().TouchBegin(0, {50, 50});
    Step();
    // The pad is pressed at this moment, so the move and the release that follow refer to an
    // object that has been destroyed.
    engine->Destroy(panel);
    input().TouchMove(0, {150, 50});
    Step();
    input().TouchEnd(0);
    Step();
    // This point also lay under the pad. The click shows both that the panel no longer takes hits
    // and that the interrupted press left nothing behind to block a new one.
    TouchTap({150, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, OnlyTheFirstEventSystemRuns) {
    auto* second = GameObject::Create("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), &screen->eventSystem());
    EXPECT_NE(EventSystem::current(), second);
    // Were both systems handling input, one tap could count twice.
    TouchTap({150, 120});
    EXPECT_EQ(clicks, 1);
}

} // namespace
