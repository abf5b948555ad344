/*
 * Checks how a canvas finds, loads, shows and drops its panels. A request is answered at once if
 * the panel is registered or already placed in the scene; otherwise a template loads over later
 * frames, with the connection overlay up by default, and the callback follows. A failed load
 * answers with null, while a canvas that is destroyed does not answer. The templates are JSON
 * documents added in memory, and their component types must be registered under the same names as
 * the test classes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiToolkitTest.h"
#include "core/ui/ConnectionUI.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace ui_toolkit_test {

// A panel class for the registry; its template lives in memory.
class TestPanel final : public eng::Component {
public:
    // Has to equal the "type" in the templates, since that string is how a template names the
    // class to create.
    std::string_view TypeName() const override { return "TestPanel"; }
    bool WantsUpdate() const override { return false; }
};
class OtherPanel final : public eng::Component {
public:
    std::string_view TypeName() const override { return "OtherPanel"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(TestPanel)
ENG_REGISTER_COMPONENT(OtherPanel)

using Game::CanvasControl;
using Game::ConnectionUI;

class CanvasControlTest : public UiToolkitTest {
protected:
    CanvasControlTest() {
        // The label has no font on purpose, so a test can see that loading fills one in.
        eng::Resources::AddDocument(kPanel, R"({"name": "TestPanel", "components": [{"type": "TestPanel"}],
                                                "children": [{"name": "Label", "components": [{"type": "Text"}]}]})");
        // The root is inactive in the template, so the loaded panel starts hidden.
        eng::Resources::AddDocument(kHidden, R"({"name": "Hidden", "active": false,
                                                 "components": [{"type": "TestPanel"}]})");
        eng::Resources::AddDocument(kOther, R"({"name": "Other", "components": [{"type": "OtherPanel"}]})");
    }

    // Loads a panel through the registry and returns it once its callback has run.
    TestPanel* Load(CanvasControl& registry, const std::string& name) {
        TestPanel* got = nullptr;
        bool called = false;
        registry.GetPanelAsync<TestPanel>(name, [&](TestPanel* p) {
            got = p;
            called = true;
        });
        // Waiting here keeps got and called alive for the callback, which holds references to
        // them. If no answer comes, the expectation fails and the caller gets null.
        EXPECT_TRUE(StepUntil([&] { return called; }, 10));
        return got;
    }

    static constexpr const char* kPanel = "UI/Test/TestPanel";
    static constexpr const char* kHidden = "UI/Test/Hidden";
    static constexpr const char* kOther = "UI/Test/Other";
};

TEST_F(CanvasControlTest, LoadsTheTemplateUnderTheCanvasOnALaterFrameWithTheOverlayUp) {
    TestPanel* got = nullptr;
    int calls = 0;
    main->GetPanelAsync<TestPanel>(kPanel, [&](TestPanel* p) {
        got = p;
        ++calls;
    });
    // A panel that must be loaded is not delivered inside the call, so callers cannot count on it
    // on the next statement.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ConnectionUI::IsShow());
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "Canvase show ConnectUI UI/Test/TestPanel"));
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }, 10));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got->gameObject().parent(), canvasObject);
    EXPECT_TRUE(main->ContainPanel(kPanel));
    EXPECT_FALSE(ConnectionUI::IsShow());
    // Labels without a font get the default one.
    EXPECT_FALSE(got->gameObject().Find("Label")->GetComponent<eng::ui::Text>()->font.empty());
}

TEST_F(CanvasControlTest, ARegisteredPanelIsReturnedAtOnceWithoutTheOverlay) {
    TestPanel* first = Load(*main, kPanel);
    ASSERT_NE(first, nullptr);
    // Emptied so that any flag found at the end would have to come from the second request.
    ConnectionUI::Live()->FlagList.clear();

    TestPanel* again = nullptr;
    main->GetPanelAsync<TestPanel>(kPanel, [&](TestPanel* p) { again = p; });
    // There is no step in between: a registered panel is handed over before GetPanelAsync returns.
    EXPECT_EQ(again, first);
    EXPECT_FALSE(ConnectionUI::IsShow());
    EXPECT_TRUE(ConnectionUI::Live()->FlagList.empty());
}

TEST_F(CanvasControlTest, ShowActivatesAndFrontsAHiddenPanelWhileGetLeavesItHidden) {
    TestPanel* panel = Load(*main, kHidden);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(main->IsPanelShow(kHidden));
    // This newer sibling takes the last place, so the index check at the end proves that showing
    // moved the panel to the front.
    eng::ui::CreateUIObject("Later", canvasObject);

    TestPanel* got = nullptr;
    main->GetPanelAsync<TestPanel>(kHidden, [&](TestPanel* p) { got = p; });
    EXPECT_EQ(got, panel);
    EXPECT_FALSE(panel->gameObject().activeSelf());

    bool activeInCallback = false;
    // The panel is activated before the callback runs, so a callback may rely on it being visible.
    main->ShowPanelAsync<TestPanel>(kHidden,
                                    [&](TestPanel* p) { activeInCallback = p && p->gameObject().activeSelf(); });
    EXPECT_TRUE(activeInCallback);
    EXPECT_TRUE(main->IsPanelShow(kHidden));
    EXPECT_EQ(panel->gameObject().SiblingIndex(), static_cast<int>(canvasObject->ChildCount()) - 1);
}

// Both requests start before a panel is registered, so two copies can come into being. Whichever
// request finishes second must deliver the registered copy and discard its own.
TEST_F(CanvasControlTest, OverlappingRequestsForANewPanelShareOneObject) {
    std::vector<TestPanel*> got;
    std::vector<bool> copyAliveInCallback;
    auto callback = [&](TestPanel* p) {
        got.push_back(p);
        // Every copy but the registered one is already inactive and on its way out.
        int activeCopies = 0;
        // The argument false leaves inactive objects out, so a discarded copy that is only waiting
        // for destruction is not counted.
        for (auto* panel : canvasObject->GetComponentsInChildren<TestPanel>(false))
            activeCopies += panel ? 1 : 0;
        copyAliveInCallback.push_back(activeCopies > 1);
    };
    main->GetPanelAsync<TestPanel>(kPanel, callback);
    main->GetPanelAsync<TestPanel>(kPanel, callback);
    // Each request holds a flag of its own, which keeps the overlay up until the last one is
    // finished.
    EXPECT_EQ(ConnectionUI::Live()->FlagList.size(), 2u);

    ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }, 10));
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(copyAliveInCallback, (std::vector<bool>{false, false}));
    // The discarded copy is gone from the tree only after a further frame.
    Step();
    EXPECT_EQ(CountUnder<TestPanel>(*canvasObject), 1);
    EXPECT_FALSE(ConnectionUI::IsShow());
}

TEST_F(CanvasControlTest, AMissingTemplateGivesOneNullCallbackAndLeavesNoFlag) {
    int calls = 0;
    bool gotNull = false;
    main->ShowPanelAsync<TestPanel>("UI/Test/Nowhere", [&](TestPanel* p) {
        ++calls;
        gotNull = p == nullptr;
    });
    // Steps a fixed number of frames instead of stopping at the first answer, so a second callback
    // would be noticed.
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gotNull);
    EXPECT_TRUE(ConnectionUI::Live()->FlagList.empty());
    EXPECT_FALSE(ConnectionUI::IsShow());
    EXPECT_FALSE(main->ContainPanel("UI/Test/Nowhere"));
}

// The template itself loads, but its root holds OtherPanel. The request fails, and the object made
// from it must not stay under the canvas.
TEST_F(CanvasControlTest, ATemplateWithoutTheRequestedClassGivesNullAndIsLogged) {
    int calls = 0;
    TestPanel* got = nullptr;
    main->GetPanelAsync<TestPanel>(kOther, [&](TestPanel* p) {
        ++calls;
        got = p;
    });
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "Load Resource :UI/Test/Other failed."));
    EXPECT_TRUE(ConnectionUI::Live()->FlagList.empty());
    EXPECT_EQ(CountUnder<OtherPanel>(*canvasObject), 0);
}

// The placed panel is inactive, nested one level down and named differently from the request, so
// it can only be matched by its class. Asking moves it under the further canvas and registers it
// there, without a load.
TEST_F(CanvasControlTest, APanelPlacedUnderTheMainCanvasIsAdoptedByTheAskingCanvas) {
    CanvasControl* further = AddFurtherCanvas("TopCanvas");
    eng::GameObject* holder = eng::ui::CreateUIObject("Holder", canvasObject);
    eng::GameObject* placed = eng::ui::CreateUIObject("Placed", holder);
    placed->SetActive(false);
    auto* panel = placed->AddComponent<TestPanel>();

    TestPanel* got = nullptr;
    further->GetPanelAsync<TestPanel>(kPanel, [&](TestPanel* p) { got = p; });
    EXPECT_EQ(got, panel);
    EXPECT_EQ(placed->parent(), &further->gameObject());
    EXPECT_TRUE(further->ContainPanel(kPanel));
    EXPECT_FALSE(ConnectionUI::IsShow());
}

// With separate key and path, a panel of the right class in the scene is passed over. The loaded
// one is registered under "Key", not under its path. The overlay stays down during this load, for
// which false is passed.
TEST_F(CanvasControlTest, ALoadPathOtherThanTheNameSkipsTheSearchAndLoadsTheTemplate) {
    auto* placed = eng::ui::CreateUIObject("Placed", canvasObject)->AddComponent<TestPanel>();
    TestPanel* got = nullptr;
    bool called = false;
    main->GetPanelAsync<TestPanel>("Key", kPanel, false, [&](TestPanel* p) {
        got = p;
        called = true;
    });
    EXPECT_FALSE(called);
    EXPECT_FALSE(ConnectionUI::IsShow());
    ASSERT_TRUE(StepUntil([&] { return called; }, 10));
    EXPECT_NE(got, placed);
    EXPECT_EQ(main->FindPanel("Key"), got);
}

// Panels, message boxes and the overlay must go, while the event system and the loading panel have
// to survive the change.
TEST_F(CanvasControlTest, AfterASceneChangeOnlyTheEventSystemAndTheLoadingPanelRemain) {
    ASSERT_NE(Load(*main, kPanel), nullptr);
    CanvasControl* further = AddFurtherCanvas("TopCanvas");
    Game::NewLoadingPanel::Show(Game::NewLoadingPanel::LoadingType::None, true, nullptr);
    Game::MessageBoxControl::ShowMessage("t", "c");
    ConnectionUI::Show("x");
    ASSERT_TRUE(Game::NewLoadingPanel::IsShow());

    CanvasControl::OnChangeScene();
    // The registry is cleared within the call, before the objects themselves disappear in the next
    // frame.
    EXPECT_FALSE(main->ContainPanel(kPanel));
    EXPECT_FALSE(main->HasAnyPanel());
    Step();
    std::vector<std::string> left;
    for (auto* canvas : {canvasObject, &further->gameObject()})
        for (auto* child : canvas->Children())
            left.push_back(child->name());
    EXPECT_EQ(left, (std::vector<std::string>{"EventSystem", "NewLoadingPanel(Clone)"}));
    EXPECT_TRUE(Game::NewLoadingPanel::IsShow());
    EXPECT_FALSE(ConnectionUI::IsShow());
}

// Further canvases rank by creation order, and destroying the first promotes the second. The main
// canvas is the fallback for TopCanva, but no further canvas stands in for it: Instance is null
// once it is destroyed.
TEST_F(CanvasControlTest, TopCanvaIsTheFirstFurtherCanvasElseTheMainCanvas) {
    EXPECT_EQ(CanvasControl::Instance(), main);
    EXPECT_EQ(CanvasControl::TopCanva(), main);
    CanvasControl* first = AddFurtherCanvas("First");
    CanvasControl* second = AddFurtherCanvas("Second");
    EXPECT_EQ(CanvasControl::TopCanvas(), (std::vector<CanvasControl*>{first, second}));
    EXPECT_EQ(CanvasControl::TopCanva(), first);
    engine->Destroy(&first->gameObject());
    Step();
    EXPECT_EQ(CanvasControl::TopCanva(), second);
    engine->Destroy(canvasObject);
    Step();
    EXPECT_EQ(CanvasControl::Instance(), nullptr);
}

// The request dies with its canvas. The callback does not even get null, so code that waits for an
// answer must allow for none.
TEST_F(CanvasControlTest, ARequestOnACanvasThatEndsNeverCallsBack) {
    CanvasControl* further = AddFurtherCanvas("TopCanvas");
    int calls = 0;
    further->GetPanelAsync<TestPanel>(kPanel, [&](TestPanel*) { ++calls; });
    engine->DestroyImmediate(&further->gameObject());
    Step(5);
    EXPECT_EQ(calls, 0);
}

} // namespace ui_toolkit_test
