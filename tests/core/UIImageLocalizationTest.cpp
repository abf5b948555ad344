/*
 * Checks that an image takes the sprite listed for the current language when it is enabled, when
 * ChangeLanguage is called and when it is built from a template. MakeImage prepares an image with
 * its localizer; the tests then switch the static current language and read the sprite. Switching
 * the language and refreshing the images are separate steps, in that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/LocalizationText.h"
#include "core/client/UIImageLocalization.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using Game::Languages;
using Game::LanguageSpriteSetting;
using Game::LocalizationText;
using Game::UIImageLocalization;

namespace {

class UIImageLocalizationTest : public gc_test::EngineTest {
protected:
    UIImageLocalizationTest() { LocalizationText::SetCurrentLanguage(Languages::CHS); }
    // The engine goes first, so no live object still refers to the memory assets when they are
    // cleared. The language is static and would carry over into the next test.
    ~UIImageLocalizationTest() override {
        engine.reset();
        eng::Resources::ClearMemoryAssets();
        LocalizationText::SetCurrentLanguage(Languages::CHS);
    }

    UIImageLocalization* MakeImage(std::vector<LanguageSpriteSetting> settings) {
        auto* object = eng::GameObject::Create("Banner");
        // Inactive until Settings is filled in, because the sprite is chosen on activation; with
        // an empty list "original" would stay.
        object->SetActive(false);
        image = object->AddComponent<eng::ui::Image>();
        image->sprite = "original";
        auto* localizer = object->AddComponent<UIImageLocalization>();
        localizer->Settings = std::move(settings);
        object->SetActive(true);
        return localizer;
    }

    // Owned by the engine and replaced by each MakeImage call.
    eng::ui::Image* image = nullptr;
};

TEST_F(UIImageLocalizationTest, TheFirstEntryOfTheLanguageWinsAndAnUnmatchedLanguageKeepsThePicture) {
    auto* localizer = MakeImage({{Languages::ENG, "eng"}, {Languages::CHS, "chs_first"}, {Languages::CHS, "chs_2"}});
    EXPECT_EQ(image->sprite, "chs_first");

    LocalizationText::SetCurrentLanguage(Languages::KOR);
    // Korean has no entry, so the sprite already shown stays; it does not fall back to "original"
    // or to the first entry.
    localizer->ChangeLanguage();
    EXPECT_EQ(image->sprite, "chs_first");

    LocalizationText::SetCurrentLanguage(Languages::ENG);
    localizer->ChangeLanguage();
    EXPECT_EQ(image->sprite, "eng");
}

TEST_F(UIImageLocalizationTest, AnImageThatWasHiddenDuringALanguageChangeCatchesUpWhenShownAgain) {
    auto* root = eng::GameObject::Create("Root");
    auto* localizer = MakeImage({{Languages::CHS, "chs"}, {Languages::JPN, "jpn"}});
    localizer->gameObject().SetParent(root, false);
    localizer->gameObject().SetActive(false);

    LocalizationText::SetCurrentLanguage(Languages::JPN);
    // The walk under the root leaves the inactive image alone, so it still shows "chs". Enabling
    // it later picks the sprite again from the current language, and no second walk is needed.
    UIImageLocalization::ChangeLanguageUnder(*root);
    EXPECT_EQ(image->sprite, "chs");
    localizer->gameObject().SetActive(true);
    EXPECT_EQ(image->sprite, "jpn");
}

TEST_F(UIImageLocalizationTest, ATemplateNamesLanguagesByTheirCodes) {
    eng::RegisterEngineComponents();
    // Russian is the second entry, so the result shows that the code "RUS" was matched and that
    // the first entry was not simply taken.
    LocalizationText::SetCurrentLanguage(Languages::RUS);
    ASSERT_TRUE(eng::Resources::AddDocument("UI/Banner", R"({
        "name": "Banner",
        "components": [{"type": "Image", "fields": {"sprite": "original"}},
                       {"type": "UIImageLocalization", "fields": {"Settings": [
                           {"Languages": "ENG", "Sprite": "Banner/eng"},
                           {"Languages": "RUS", "Sprite": "Banner/rus"}]}}]
    })"));
    auto source = eng::Resources::LoadTemplate("UI/Banner");
    ASSERT_TRUE(source);
    // Checked before instantiating, so a language code or field that could not be read is reported
    // here and not as a wrong sprite later.
    EXPECT_EQ(source->ErrorCount(), 0);
    eng::GameObject* banner = eng::Instantiate(*source);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetComponent<eng::ui::Image>()->sprite, "Banner/rus");
}

} // namespace
