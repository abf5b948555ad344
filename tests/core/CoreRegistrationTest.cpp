/*
 * Checks that registration connects the core tables and components to their registries, and that
 * the installed localization steps carry a language change through to the screen. Tables are found
 * by key and parsed through the function bound to them, components by name. The current language
 * and the localization tables are static, so the tests set the language before parsing and put it
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/LocalizationImage.h"
#include "content/LocalizationText.h"
#include "content/StaticDataControl.h"
#include "core/ClientServices.h"
#include "core/StartupLanguages.h"
#include "core/client/CoreRegistration.h"
#include "core/client/UIImageLocalization.h"
#include "core/client/UITextLocalization.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

using Game::Languages;
using Game::LocalizationImage;
using Game::LocalizationText;
using Game::StaticDataControl;

namespace {

TEST(CoreRegistrationTest, BindsTheCoreTablesSoTheRegistryParsesThem) {
    Game::RegisterCoreTables();
    for (const char* name : {"StaticData/PUBLIC_VARIABLE", "StaticData/VersionControl", "StaticData/VersionItemLv",
                             "StaticData/LocalizationImage"}) {
        bool bound = false;
        // A key that is absent and a key whose function is empty both leave the flag false, so
        // either one fails the check.
        for (const auto& [key, entry] : StaticDataControl::StaticDataInfoMap()) {
            if (key == name) {
                bound = static_cast<bool>(entry);
            }
        }
        EXPECT_TRUE(bound) << name;
    }

    // The language has to be set before parsing because it picks the column: in the row below only
    // the fourth field, ENG, is filled, which gives "b_eng".
    LocalizationText::SetCurrentLanguage(Languages::ENG);
    for (const auto& [key, entry] : StaticDataControl::StaticDataInfoMap()) {
        if (key == "StaticData/LocalizationImage") {
            entry("ID,CHT,CHS,ENG,JPN,RUS\nBanner,,,b_eng,,\n", true);
        }
    }
    EXPECT_EQ(LocalizationImage::Get("Banner"), "b_eng");
    LocalizationImage::Clear();
    LocalizationText::SetCurrentLanguage(Languages::CHS);
}

TEST(CoreRegistrationTest, TemplatesFindTheCoreComponentsByName) {
    Game::RegisterCoreComponents();
    auto& registry = eng::ComponentRegistry::Instance();
    for (const char* name :
         {"UITextLocalization", "UIImageLocalization", "FontReplaceControl", "VersionVisibleControl"}) {
        EXPECT_NE(registry.Find(name), nullptr) << name;
    }
}

class LocalizationStepsTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    // The engine is released here, ahead of the base class, so that the language goes back to CHS
    // only after it is gone.
    ~LocalizationStepsTest() override {
        engine.reset();
        LocalizationText::SetCurrentLanguage(Languages::CHS);
    }
};

TEST_F(LocalizationStepsTest, ALanguageChangeRebuildsTheImageTableAndRefreshesTheMainCanvas) {
    LocalizationText::SetCurrentLanguage(Languages::CHS);
    LocalizationText::InitStaticData(Languages::CHS, "h\nUI_Hi@Ni hao", true);
    LocalizationText::InitStaticData(Languages::ENG, "h\nUI_Hi@Hello", true);
    // Parsed while CHS is current, so Banner starts as "b_chs" and reads "b_eng" only after the
    // table is built again.
    LocalizationImage::InitStaticData("ID,CHT,CHS,ENG,JPN,RUS\nBanner,,b_chs,b_eng,,\n", true);

    auto* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<Game::CanvasControl>();
    auto* labelObject = eng::GameObject::Create("Label", canvas);
    // The object stays inactive until Key and Settings are filled in; activating it then writes
    // the first text, which the assertion below confirms as "Ni hao".
    labelObject->SetActive(false);
    auto* label = labelObject->AddComponent<eng::ui::Text>();
    labelObject->AddComponent<Game::UITextLocalization>()->Key = "UI_Hi";
    auto* image = labelObject->AddComponent<eng::ui::Image>();
    labelObject->AddComponent<Game::UIImageLocalization>()->Settings = {{Languages::ENG, "eng"}};
    labelObject->SetActive(true);
    ASSERT_EQ(label->text, "Ni hao");

    // The steps go into a local set and are called directly, so this set need not be the current
    // one.
    Game::ClientServices services;
    Game::InstallLocalizationSteps(services);
    // The steps are run after the language has changed: ChangeImages is handed the language as a
    // number, while RefreshComponents takes no argument and depends on the current state.
    LocalizationText::SetCurrentLanguage(Languages::ENG);
    auto& languages = services.Get<Game::StartupLanguages>();
    languages.ChangeImages(static_cast<int>(Languages::ENG));
    languages.RefreshComponents();
    EXPECT_EQ(LocalizationImage::Get("Banner"), "b_eng");
    EXPECT_EQ(label->text, "Hello");
    // The sprite comes from the component's own Settings entry for ENG, not from the Banner row.
    EXPECT_EQ(image->sprite, "eng");
}

} // namespace
