/*
 * Feeds pointer events by hand to a hold button and to a text toggle and checks which
 * notifications come out. The button pairs each press with one release, which either lifting or
 * leaving may deliver, and IsPress decides whether a release is still due. The toggle flips and
 * notifies on pointer down, while setting it from code changes the tint alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTest.h"
#include "core/widgets/NewButtonControl.h"
#include "core/widgets/TextToggle.h"

namespace widget_test {

using Game::NewButtonControl;

class NewButtonControlTest : public WidgetTest {
protected:
    NewButtonControlTest() {
        button = eng::ui::CreateUIObject("Hold", canvasObject)->AddComponent<NewButtonControl>();
        // The callback and both listeners write to one list, so the tests see their order relative
        // to each other: the state callback comes before the matching event.
        button->OnPressChange = [this](bool pressed) { events.push_back(pressed ? "press" : "release"); };
        button->OnButtonDown.AddListener([this] { events.push_back("down"); });
        button->OnButtonUp.AddListener([this] { events.push_back("up"); });
    }
    NewButtonControl* button = nullptr;
    eng::ui::PointerEventData data;
    std::vector<std::string> events;
};

TEST_F(NewButtonControlTest, APressThenAReleaseReportsEachOnceInOrder) {
    button->OnPointerDown(data);
    EXPECT_TRUE(button->IsPress);
    button->OnPointerUp(data);
    EXPECT_FALSE(button->IsPress);
    EXPECT_EQ(events, (std::vector<std::string>{"press", "down", "release", "up"}));
}

TEST_F(NewButtonControlTest, LeavingWhilePressedReleasesOnceAndTheLaterLiftReportsNothing) {
    button->OnPointerDown(data);
    button->OnPointerExit(data);
    // Leaving has already delivered the release and cleared IsPress, so the lift finds nothing to
    // end.
    button->OnPointerUp(data);
    EXPECT_EQ(events, (std::vector<std::string>{"press", "down", "release", "up"}));
}

TEST_F(NewButtonControlTest, AFingerPassingOverWithoutAPressReportsNoRelease) {
    // Neither event may report anything here, because no press came first.
    button->OnPointerExit(data);
    button->OnPointerUp(data);
    EXPECT_TRUE(events.empty());
}

TEST_F(NewButtonControlTest, DisablingClearsThePressWithoutAnEvent) {
    button->OnPointerDown(data);
    // Drops the events of the press, so that whatever is left at the end came from disabling or
    // from the lift.
    events.clear();
    button->gameObject().SetActive(false);
    EXPECT_FALSE(button->IsPress);
    // Enabled again before the lift, so the silence is due to the cleared press and not to the
    // button being inactive.
    button->gameObject().SetActive(true);
    button->OnPointerUp(data);
    EXPECT_TRUE(events.empty());
}

TEST_F(NewButtonControlTest, ATextToggleFlipsOnPointerDownButOnlyTintsWhenSetFromCode) {
    auto* object = eng::ui::CreateUIObject("Toggle", canvasObject);
    auto* toggle = object->AddComponent<Game::TextToggle>();
    auto* label = eng::ui::AddControl<eng::ui::Text>("Label", object);
    // A colour unlike the toggle's own shows that binding the label does not tint it.
    label->color = {0.1f, 0.2f, 0.3f, 1};
    toggle->Text.Reset(label);
    std::vector<bool> changes;
    toggle->OnValueChange.AddListener([&](bool on) { changes.push_back(on); });
    EXPECT_EQ(label->color, (eng::Color{0.1f, 0.2f, 0.3f, 1})); // untouched until first set or flipped

    // The toggle starts out on, so the first press turns it off.
    toggle->OnPointerDown(data);
    EXPECT_FALSE(toggle->IsOn);
    EXPECT_EQ(label->color, toggle->OffColor);
    toggle->SetIsOn(true);
    EXPECT_EQ(label->color, toggle->OnColor);
    // Only the press was reported; SetIsOn(true) changed the state and colour without an event.
    EXPECT_EQ(changes, std::vector<bool>{false});
}

} // namespace widget_test
