#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "support/client/FakeConfirm.h"
#include "support/client/ScreenTest.h"

namespace panel_test {

// A note with a close button: Close is bound by name, Heading by the template (its object is named otherwise).
class NotePanel final : public Game::Panel<NotePanel> {
public:
    static constexpr const char* Name = "UI/Test/NotePanel";
    eng::Ref<eng::ui::Text> Heading;
    eng::Ref<eng::ui::Button> Close;
    int closed = 0;

    static void ShowPanel(const std::string& text, std::function<void()> otherwise) {
        Open(
            Game::PanelCanvas::Main, [text](NotePanel& panel) { panel.Heading->text = text; }, std::move(otherwise));
    }

    // The test's ways in to what the base gives a screen.
    void UseList(eng::ui::RecyclingList* list, eng::GameObject* cell) { ListCells(list, cell, &NotePanel::Fill); }
    void AskToClose() { Ask("Close", "Close the note?", &NotePanel::OnClose); }
    std::vector<int> filled;

protected:
    void OnAwake() override { Listen(Close, &NotePanel::OnClose); }

private:
    void Fill(eng::GameObject&, int index) { filled.push_back(index); }
    void OnClose() {
        ++closed;
        Hide();
    }
};
ENG_RECORD(NotePanel, ENG_FIELD(Heading), ENG_FIELD(Close))
ENG_REGISTER_COMPONENT(NotePanel)

constexpr const char* kNote = R"({"name": "NotePanel", "rect": "fill", "components": [
  {"type": "NotePanel", "fields": {"Heading": {"ref": "Window/Title"}}}], "children": [
  {"name": "Window", "rect": [0, 0, 400, 300], "image": "UI/Window", "children": [
    {"name": "Title", "rect": [0, 100, 300, 40], "text": "title"},
    {"name": "Close", "rect": [0, -100, 200, 60], "button": "close"}]}]})";

class PanelTest : public gc_test::ScreenTest {
protected:
    PanelTest() { eng::ComponentRegistry::Instance().Register<NotePanel>(); }
    int fallbacks = 0;
};

TEST_F(PanelTest, OpensWithFieldsBoundByNameAndByTheTemplateAndItsButtonsListened) {
    ASSERT_TRUE(eng::Resources::AddDocument(NotePanel::Name, kNote));
    NotePanel::ShowPanel("Hello", [this] { ++fallbacks; });
    NotePanel* panel = OpenedPanel<NotePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TypeName(), "NotePanel");
    ASSERT_TRUE(panel->Close);
    EXPECT_EQ(panel->Close->gameObject().name(), "Close");
    ASSERT_TRUE(panel->Heading);
    EXPECT_EQ(panel->Heading->gameObject().name(), "Title");
    EXPECT_TRUE(StepUntil([&] { return panel->Heading->text == "Hello"; }, 10));
    EXPECT_TRUE(Screen().Press(*panel->Close));
    EXPECT_EQ(panel->closed, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(fallbacks, 0);
}

TEST_F(PanelTest, AMissingTemplateIsLoggedAndRunsTheFallbackInPlaceOfTheFilling) {
    ASSERT_TRUE(eng::Resources::AddDocument(NotePanel::Name, "not a template"));
    eng::Resources::ClearCache();
    eng::log::Capture capture;
    NotePanel::ShowPanel("Hello", [this] { ++fallbacks; });
    StepUntil([&] { return fallbacks > 0; }, 100);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_TRUE(capture.HasError("UI/Test/NotePanel"));
    EXPECT_EQ(engine->FindObjectOfType<NotePanel>(true), nullptr);
    eng::Resources::ClearCache();
}

TEST_F(PanelTest, AListGetsItsScrollViewAndHiddenCellAndFillsThroughThePanelOnlyWhileItLives) {
    eng::GameObject* listObject = eng::ui::CreateUIObject("List", canvasObject);
    auto* scroll = listObject->AddComponent<eng::ui::ScrollRect>();
    auto* list = listObject->AddComponent<eng::ui::RecyclingList>();
    eng::GameObject* cell = eng::ui::CreateUIObject("Cell", listObject);
    auto* panel = eng::ui::CreateUIObject("Note", canvasObject)->AddComponent<NotePanel>();
    panel->UseList(list, cell);
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_EQ(list->scrollRect.Get(), scroll);
    EXPECT_EQ(list->cellTemplate.Get(), cell);
    ASSERT_TRUE(list->fill);
    list->fill(*cell, 3);
    EXPECT_EQ(panel->filled, std::vector<int>{3});
    eng::Destroy(panel->gameObject());
    Step();
    list->fill(*cell, 4); // dropped: the panel is gone
}

struct AskCase {
    Game::MessageBoxControl::AutoAnswerMode answer;
    int closed;
};

class PanelAskTest : public PanelTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(PanelAskTest, AYesNoQuestionCallsThePanelsMemberOnYesOnly) {
    auto* panel = eng::ui::CreateUIObject("Note", canvasObject)->AddComponent<NotePanel>();
    gc_test::AnswerBoxes(GetParam().answer);
    panel->AskToClose();
    Step(30);
    EXPECT_EQ(panel->closed, GetParam().closed);
}

INSTANTIATE_TEST_SUITE_P(Answers, PanelAskTest,
                         ::testing::Values(AskCase{Game::MessageBoxControl::AutoAnswerMode::Yes, 1},
                                           AskCase{Game::MessageBoxControl::AutoAnswerMode::No, 0}));

} // namespace panel_test
