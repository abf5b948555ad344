/*
 * Checks the driver that lets tests work a screen as a player does, finding objects by path,
 * typing, pressing, waiting, dragging and holding. One fixture builds a login panel whose OK
 * button shows a greeting and hides the panel, so that a press has a visible result. The other
 * builds a touch area whose recorder component notes the pointer and drag events it receives. The
 * tests drive the screen through the driver and read the outcome from the objects or the recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace eng;
using namespace eng::ui;

namespace {

// A login panel: a name field and an OK button that shows a greeting and hides the panel.
class ScreenDriverTest : public ui_test::UiTest {
protected:
    ScreenDriverTest() {
        GameObject* panel = Place("Login", nullptr, {0, 0, 1280, 720});
        auto* field = Control<InputField>("Name", panel, {100, 400, 300, 50});
        field->gameObject().AddComponent<Image>();
        field->textComponent.Reset(Control<Text>("Text", &field->gameObject(), {100, 400, 300, 50}));
        auto* ok = Control<Button>("OK", panel, {100, 300, 200, 60});
        ok->gameObject().AddComponent<Image>();
        // The greeting hangs from the canvas, not the panel, so that it stays visible when the
        // handler hides the panel.
        greeting = Control<Text>("Greeting", nullptr, {0, 0, 400, 40});
        greeting->gameObject().SetActive(false);
        // The handler keeps raw pointers to the field and the panel, so both must live as long as
        // the button can be clicked.
        ok->onClick.AddListener([this, field, panel] {
            greeting->text = "Hello " + field->text();
            greeting->gameObject().SetActive(true);
            panel->SetActive(false);
        });
    }
    Text* greeting = nullptr;
};

TEST_F(ScreenDriverTest, AScreenTestFindsTypesPressesAndReads) {
    ASSERT_TRUE(screen->IsVisible("Canvas/Login/OK"));
    // Paths may leave out the root: "Login/Name" here and "Canvas/Login/Name" below name the same
    // field.
    EXPECT_TRUE(screen->Type("Login/Name", "Ann"));
    EXPECT_EQ(screen->TextOf("Canvas/Login/Name"), "Ann");
    EXPECT_TRUE(screen->Press("Login/OK"));
    EXPECT_TRUE(screen->WaitForText("Greeting", "Hello Ann", 5));
    EXPECT_FALSE(screen->IsVisible("Canvas/Login"));
    EXPECT_TRUE(screen->IsVisible("Greeting"));
}

TEST_F(ScreenDriverTest, AButtonHiddenUnderAnotherTargetIsPressedDirectly) {
    // Created last and as large as the canvas, this image lies over the button and takes the
    // pointer hit in its place.
    Control<Image>("Blocker", nullptr, {0, 0, 1280, 720});
    auto* ok = screen->Get<Button>("Canvas/Login/OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(screen->IsHitTestable(ok->gameObject()));
    // Though the button cannot be hit, the press still has to run its click handler; the greeting
    // turning visible proves that it did.
    EXPECT_TRUE(screen->Press(*ok));
    EXPECT_TRUE(screen->IsVisible("Greeting"));
}

TEST_F(ScreenDriverTest, MissingObjectsReadAsAbsent) {
    EXPECT_EQ(screen->Find("Canvas/Login/Nope"), nullptr);
    EXPECT_EQ(screen->TextOf("Nope"), "");
    EXPECT_FALSE(screen->IsVisible("Nope"));
    EXPECT_FALSE(screen->Press("Nope"));
    // Waiting for an object that does not exist must end with false rather than go on for ever.
    EXPECT_FALSE(screen->WaitForVisible("Nope", 3));
}

} // namespace

namespace {

// A touch area over two zones "A" (left) and "B" (right) that records the zones a drag passes over, whether a
// drag began and ended, and the game time from the press to the release.
class DragRecorder final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    std::vector<std::string> over;
    bool began = false;
    bool ended = false;
    int presses = 0;
    double downAt = 0;
    double held = 0;
    std::string_view TypeName() const override { return "DragRecorder"; }
    bool WantsUpdate() const override { return false; }
    void OnPointerDown(PointerEventData&) override {
        ++presses;
        // The press time is kept in game time, the clock that held is measured on at the release,
        // so the two must use the same source.
        downAt = Time::time();
    }
    void OnPointerUp(PointerEventData&) override { held = Time::time() - downAt; }
    void OnBeginDrag(PointerEventData&) override { began = true; }
    void OnDrag(PointerEventData& d) override {
        const std::string name = d.pointerEnter ? d.pointerEnter->name() : std::string();
        // Drag events repeat while the finger stays over one zone, so a name is added just when it
        // differs from the last: A, A, B becomes A, B, while a return to A would be noted again.
        // With nothing under the pointer the name is empty.
        if (over.empty() || over.back() != name) over.push_back(name);
    }
    void OnEndDrag(PointerEventData&) override { ended = true; }
};

class ScreenDriverDragTest : public ui_test::UiTest {
protected:
    ScreenDriverDragTest() {
        GameObject* area = Place("Area", nullptr, {100, 100, 400, 200});
        recorder = area->AddComponent<DragRecorder>();
        // The two zones meet at x = 300 and together fill the area. They have no handlers
        // themselves, so events on them have to reach the recorder on their parent.
        Control<Image>("A", area, {100, 100, 200, 200});
        Control<Image>("B", area, {300, 100, 200, 200});
    }
    DragRecorder* recorder = nullptr;
};

TEST_F(ScreenDriverDragTest, DraggingOverNamedObjectsPassesEachInOrderAndHoldsAtTheLast) {
    ASSERT_TRUE(screen->DragOver({"Area/A", "Area/B"}, 0.5f));
    EXPECT_TRUE(recorder->began);
    EXPECT_TRUE(recorder->ended);
    EXPECT_EQ(recorder->over, (std::vector<std::string>{"A", "B"}));
    // The time held covers the whole press, travel included, so it can exceed the half second
    // asked for at the last object; hence a lower bound and not an exact value.
    EXPECT_GE(recorder->held, 0.5);
}

TEST_F(ScreenDriverDragTest, AHoldKeepsTheFingerDownWithoutADragUnlessNudged) {
    ASSERT_TRUE(screen->Hold("Area/A", 1.0f));
    EXPECT_GE(recorder->held, 1.0);
    EXPECT_FALSE(recorder->began) << "a still finger begins no drag";
    // The nudge of 12 pixels is enough to begin a drag yet stays inside zone A, so the recorder
    // must see that name alone. Since began was still false after the first hold, a true value now
    // comes from this one.
    ASSERT_TRUE(screen->Hold("Area/A", 0.2f, {12, 0}));
    EXPECT_TRUE(recorder->began);
    EXPECT_EQ(recorder->over, std::vector<std::string>{"A"});
}

TEST_F(ScreenDriverDragTest, AMissingObjectTouchesNothing) {
    EXPECT_FALSE(screen->DragOver({"Area/A", "Area/Nope"}));
    EXPECT_FALSE(screen->Hold("Nope", 1.0f));
    // The first name in the drag does exist. A count of zero shows that the whole path is checked
    // before the finger goes down, so a bad path leaves no half-done drag.
    EXPECT_EQ(recorder->presses, 0);
}

} // namespace
