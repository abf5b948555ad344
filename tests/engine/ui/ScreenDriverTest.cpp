#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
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
        greeting = Control<Text>("Greeting", nullptr, {0, 0, 400, 40});
        greeting->gameObject().SetActive(false);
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
    EXPECT_TRUE(screen->Type("Login/Name", "Ann"));
    EXPECT_EQ(screen->TextOf("Canvas/Login/Name"), "Ann");
    EXPECT_TRUE(screen->Press("Login/OK"));
    EXPECT_TRUE(screen->WaitForText("Greeting", "Hello Ann", 5));
    EXPECT_FALSE(screen->IsVisible("Canvas/Login"));
    EXPECT_TRUE(screen->IsVisible("Greeting"));
}

TEST_F(ScreenDriverTest, AButtonHiddenUnderAnotherTargetIsPressedDirectly) {
    Control<Image>("Blocker", nullptr, {0, 0, 1280, 720});
    auto* ok = screen->Get<Button>("Canvas/Login/OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(screen->IsHitTestable(ok->gameObject()));
    EXPECT_TRUE(screen->Press(*ok));
    EXPECT_TRUE(screen->IsVisible("Greeting"));
}

TEST_F(ScreenDriverTest, MissingObjectsReadAsAbsent) {
    EXPECT_EQ(screen->Find("Canvas/Login/Nope"), nullptr);
    EXPECT_EQ(screen->TextOf("Nope"), "");
    EXPECT_FALSE(screen->IsVisible("Nope"));
    EXPECT_FALSE(screen->Press("Nope"));
    EXPECT_FALSE(screen->WaitForVisible("Nope", 3));
}

} // namespace
