/*
 * Checks how a text localizer fills its label from the language table, from fixed texts per
 * language, or through a template. A label is filled when it is enabled with a table present;
 * otherwise the localizer tries again each frame until a table arrives, and IsChanged tells
 * whether it has applied a text. After a language switch, ChangeLanguageUnder refreshes the active
 * labels, and inactive ones follow when enabled. Language and tables are shared state, so each
 * test sets what it needs before enabling a label.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/client/UITextLocalization.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

using Game::Languages;
using Game::LocalizationText;
using Game::UITextLocalization;

namespace {

class UITextLocalizationTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    UITextLocalizationTest() {
        eng::RegisterEngineComponents();
        LocalizationText::SetCurrentLanguage(Languages::CHS);
    }
    ~UITextLocalizationTest() override {
        // Labels and localizers must be gone before the memory assets are cleared and the static
        // language is put back for the next test.
        engine.reset();
        eng::Resources::ClearMemoryAssets();
        LocalizationText::SetCurrentLanguage(Languages::CHS);
    }

    // A label with a localizer, created inactive so the test sets the fields before it is enabled.
    UITextLocalization* MakeLabel(const std::string& key, bool active = true) {
        auto* object = eng::GameObject::Create("Label");
        object->SetActive(false);
        label = object->AddComponent<eng::ui::Text>();
        auto* localizer = object->AddComponent<UITextLocalization>();
        localizer->Key = key;
        // With active set to false the label has not been enabled yet, so its text is still empty.
        object->SetActive(active);
        return localizer;
    }

    // Points to the label of the latest MakeLabel call; a test with two labels has to save the
    // first pointer.
    eng::ui::Text* label = nullptr;
};

TEST_F(UITextLocalizationTest, ShowsNothingBeforeAnyTableThenFillsItselfOnTheFrameAfterOneIsLoaded) {
    auto* localizer = MakeLabel("UI_Hello");
    // Several frames without a table must leave IsChanged false; if it were set too early, the
    // localizer would not pick up the table loaded next.
    Step(3);
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(localizer->IsChanged);

    // The ^ and | around the text belong to the table's notation and do not reach the label.
    // Loading a table does not touch labels, so the text is still empty until the next frame.
    LocalizationText::InitStaticData(Languages::CHS, "header\nUI_Hello@^Ni hao|", true);
    EXPECT_EQ(label->text, "");
    Step();
    EXPECT_EQ(label->text, "Ni hao");
    // Filling the label also gives it the default font, since this test set none.
    EXPECT_EQ(label->font, Game::EngineHelper::DefaultFont);
    EXPECT_TRUE(localizer->IsChanged);
}

TEST_F(UITextLocalizationTest, AppliesAtOnceWhenEnabledWithATableAndShowsTheKeyOfAMissingText) {
    LocalizationText::InitStaticData(Languages::CHS, "header\nUI_Hello@Ni hao", true);
    MakeLabel("UI_Hello");
    EXPECT_EQ(label->text, "Ni hao");
    // A key without a row shows itself, so a missing text can be seen on screen instead of an
    // empty label.
    MakeLabel("UI_Missing");
    EXPECT_EQ(label->text, "UI_Missing");
}

TEST_F(UITextLocalizationTest, LanguageChangeReachesActiveLabelsAndInactiveOnesCatchUpWhenEnabled) {
    LocalizationText::InitStaticData(Languages::CHS, "header\nUI_Hello@Ni hao", true);
    LocalizationText::InitStaticData(Languages::ENG, "header\nUI_Hello@Hello", true);
    auto* root = eng::GameObject::Create("Root");
    auto* shown = MakeLabel("UI_Hello");
    // Saved now because the next MakeLabel call overwrites the fixture's pointer.
    eng::ui::Text* shownLabel = label;
    shown->gameObject().SetParent(root, false);
    auto* hidden = MakeLabel("UI_Hello", false);
    eng::ui::Text* hiddenLabel = label;
    hidden->gameObject().SetParent(root, false);

    LocalizationText::SetCurrentLanguage(Languages::ENG);
    // Runs after the language is set, since the labels read the current language at this moment.
    // The hidden label keeps its empty text and goes straight to English when enabled, without
    // showing Chinese first.
    UITextLocalization::ChangeLanguageUnder(*root);
    EXPECT_EQ(shownLabel->text, "Hello");
    EXPECT_EQ(hiddenLabel->text, "");

    hidden->gameObject().SetActive(true);
    EXPECT_EQ(hiddenLabel->text, "Hello");
}

TEST_F(UITextLocalizationTest, WithoutALabelNothingIsAppliedAndNothingFails) {
    LocalizationText::InitStaticData(Languages::CHS, "header\nUI_Hello@Ni hao", true);
    auto* localizer = eng::GameObject::Create("Bare")->AddComponent<UITextLocalization>();
    localizer->Key = "UI_Hello";
    // Called directly and then again through the frames: with no Text component and no target,
    // both must return without failing and leave IsChanged false, as nothing was applied.
    localizer->Process();
    Step(2);
    EXPECT_FALSE(localizer->IsChanged);
}

struct FixedTextCase {
    Languages language;
    const char* shown;
};

class UITextLocalizationFixedTextTest : public UITextLocalizationTest,
                                        public ::testing::WithParamInterface<FixedTextCase> {};

TEST_P(UITextLocalizationFixedTextTest, NotKeyShowsTheFixedTextOfTheLanguage) {
    // The English table holds a row for this very key, so the ENG case would show "From the table"
    // if NotKey did not take priority. The other languages have no table here, which shows that
    // fixed texts do not wait for one.
    LocalizationText::InitStaticData(Languages::ENG, "header\nKey@From the table", true);
    LocalizationText::SetCurrentLanguage(GetParam().language);
    auto* object = eng::GameObject::Create("Label");
    object->SetActive(false);
    label = object->AddComponent<eng::ui::Text>();
    auto* localizer = object->AddComponent<UITextLocalization>();
    localizer->Key = "Key";
    localizer->NotKey = true;
    localizer->CHT = "cht";
    localizer->CHS = "chs";
    localizer->EN = "en";
    localizer->JPN = "jpn";
    localizer->RUS = "rus";
    object->SetActive(true);
    EXPECT_EQ(label->text, GetParam().shown);
    EXPECT_TRUE(localizer->IsChanged);
}

// KOR and COMPLEX have no fixed text field and give an empty label. This still counts as applied:
// the test expects IsChanged to be true for them too.
INSTANTIATE_TEST_SUITE_P(Languages, UITextLocalizationFixedTextTest,
                         ::testing::Values(FixedTextCase{Languages::CHT, "cht"}, FixedTextCase{Languages::CHS, "chs"},
                                           FixedTextCase{Languages::ENG, "en"}, FixedTextCase{Languages::JPN, "jpn"},
                                           FixedTextCase{Languages::RUS, "rus"}, FixedTextCase{Languages::KOR, ""},
                                           FixedTextCase{Languages::COMPLEX, ""}));

// The localizer sits on the panel and its label on the child, so TargetText has to be linked by
// the reference in the template and not found on the same object.
TEST_F(UITextLocalizationTest, ATemplateSetsItsKeyAndALabelOnAnotherObject) {
    LocalizationText::InitStaticData(Languages::CHS, "header\nUI_Title@Title text", true);
    ASSERT_TRUE(eng::Resources::AddDocument("UI/Localized", R"({
        "name": "Panel",
        "components": [{"type": "UITextLocalization", "fields": {
            "TargetText": {"ref": "Title", "component": "Text"}, "Key": "UI_Title"}}],
        "children": [{"name": "Title", "components": [{"type": "Text", "fields": {"font": "Serif"}}]}]
    })"));
    auto source = eng::Resources::LoadTemplate("UI/Localized");
    ASSERT_TRUE(source);
    // Zero missing items means the reference to "Title" and the component types were found;
    // otherwise the text check below would fail without saying why.
    EXPECT_EQ(source->MissingCount(), 0u);
    eng::GameObject* panel = eng::Instantiate(*source);
    ASSERT_NE(panel, nullptr);
    auto* title = panel->FindChild("Title")->GetComponent<eng::ui::Text>();
    EXPECT_EQ(title->text, "Title text");
    // A font named by the template is kept; DefaultFont is only for labels without one.
    EXPECT_EQ(title->font, "Serif");
}

} // namespace
