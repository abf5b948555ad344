#include <gtest/gtest.h>

#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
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

protected:
    void OnAwake() override { Listen(Close, &NotePanel::OnClose); }

private:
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

} // namespace panel_test
