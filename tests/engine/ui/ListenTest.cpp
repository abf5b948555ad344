/*
 * Checks how Listen ties a control's event, or an event itself, to a method of a component. The
 * fixture builds a small scene of a recording Screen, a button and a toggle. Each test connects
 * handlers and, where a connection is expected, fires the event by hand and compares the strings
 * that Screen has gathered in order. A return of zero from Listen stands for no connection made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace listen_test {

// Records what its handlers were called with.
class Screen final : public eng::Component {
public:
    std::string_view TypeName() const override { return "ListenScreen"; }
    void Plain() { calls.push_back("plain"); }
    void WithValue(bool on) { calls.push_back(on ? "on" : "off"); }
    void WithBound(int tab) { calls.push_back("tab " + std::to_string(tab)); }
    void WithBoundAndValue(int tab, bool on) { calls.push_back("tab " + std::to_string(tab) + (on ? " on" : " off")); }
    void Edited(const std::string& text) { calls.push_back("edit " + text); }
    std::vector<std::string> calls;
};

class ListenTest : public gc_test::EngineTest {
protected:
    eng::GameObject* root = eng::GameObject::Create("Root");
    // Member initialisers run in declaration order, so root must stay above the members that are
    // built on it.
    Screen* screen = root->AddComponent<Screen>();
    eng::ui::Button* button = eng::GameObject::Create("Button", root)->AddComponent<eng::ui::Button>();
    eng::ui::Toggle* toggle = eng::GameObject::Create("Toggle", root)->AddComponent<eng::ui::Toggle>();
};

TEST_F(ListenTest, HandlersTakeTheEventsArgumentsTheBoundValuesOrNeither) {
    eng::ui::Listen(button, *screen, &Screen::Plain);
    eng::ui::Listen(toggle, *screen, &Screen::Plain);
    eng::ui::Listen(toggle, *screen, &Screen::WithValue);
    eng::ui::Listen(button, *screen, &Screen::WithBound, 3);
    // The bound value comes before the event's own argument: 2 fills tab and the toggle's true
    // fills on, giving "tab 2 on". The control is passed here as a Ref, not a raw pointer.
    eng::ui::Listen(eng::Ref<eng::ui::Toggle>(toggle), *screen, &Screen::WithBoundAndValue, 2);
    button->onClick.Invoke();
    toggle->onValueChanged.Invoke(true);
    // Handlers on one event run in the order they were connected, so "plain" precedes "tab 3" for
    // the click.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"plain", "tab 3", "plain", "on", "tab 2 on"}));
}

TEST_F(ListenTest, AnEventGivenDirectlyIsConnected) {
    auto* field = eng::GameObject::Create("Field", root)->AddComponent<eng::ui::InputField>();
    EXPECT_NE(eng::ui::Listen(field->onEndEdit, *screen, &Screen::Edited), 0u);
    field->onEndEdit.Invoke("Tester");
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"edit Tester"}));
}

TEST_F(ListenTest, ANullControlConnectsNothing) {
    eng::Ref<eng::ui::Button> unset;
    eng::ui::Button* none = nullptr;
    eng::Ref<eng::GameObject> noObject;
    EXPECT_EQ(eng::ui::Listen(unset, *screen, &Screen::Plain), 0u);
    EXPECT_EQ(eng::ui::Listen(none, *screen, &Screen::Plain), 0u);
    EXPECT_EQ(eng::ui::Listen(noObject, *screen, &Screen::Plain), 0u);
    // The reference is set, but root carries no Button, which must give the same zero as an unset
    // reference.
    EXPECT_EQ(eng::ui::Listen(eng::Ref<eng::GameObject>(root), *screen, &Screen::Plain), 0u) << "root has no button";
}

TEST_F(ListenTest, ASceneObjectConnectsItsButton) {
    eng::ui::Listen(eng::Ref<eng::GameObject>(&button->gameObject()), *screen, &Screen::WithBound, 5);
    button->onClick.Invoke();
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"tab 5"}));
}

TEST_F(ListenTest, TheCallIsDroppedOnceTheOwnerIsDestroyed) {
    auto* other = eng::GameObject::Create("Other")->AddComponent<Screen>();
    // This handler is connected first, so the click would reach the destroyed owner before the
    // living one if the connection outlived it.
    eng::ui::Listen(button, *other, &Screen::Plain);
    eng::ui::Listen(button, *screen, &Screen::Plain);
    eng::Destroy(other->gameObject());
    Step(); // destruction happens at the end of the frame
    button->onClick.Invoke();
    // Reading other is no longer allowed here. The single entry shows that the surviving owner's
    // handler still runs, and runs once.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"plain"}));
}

} // namespace listen_test
