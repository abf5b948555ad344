/*
 * Ties the core's tables, components and localization steps to the places that later look them up
 * or call them. The code here only hands over names, types and functions and parses no table
 * itself, so it has to run before the first load that needs them.
 */
#include "core/CoreRegistration.h"

#include "content/LocalizationImage.h"
#include "content/PublicVariableStaticData.h"
#include "content/StaticDataControl.h"
#include "core/FontReplaceControl.h"
#include "core/GameControlLauncher.h"
#include "core/StartupSteps.h"
#include "core/UIImageLocalization.h"
#include "core/UITextLocalization.h"
#include "core/VersionControlStaticData.h"
#include "core/VersionItemLvStaticData.h"
#include "core/VersionVisibleControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LoadingStaticData.h"
#include "core/widgets/WidgetRegistration.h"
#include "engine/assets/ComponentRegistry.h"

namespace Game {

void RegisterCoreTables() {
    // The function-pointer parameter fixes the signature each InitStaticData must have, and picks
    // that overload where a class has several.
    const auto bind = [](std::string_view name, void (*entry)(std::string_view, bool)) {
        StaticDataControl::RegisterParseEntry(name, entry);
    };
    bind(PublicVariableStaticData::TableName, &PublicVariableStaticData::InitStaticData);
    bind(VersionControlStaticData::TableName, &VersionControlStaticData::InitStaticData);
    bind(VersionItemLvStaticData::TableName, &VersionItemLvStaticData::InitStaticData);
    bind(LocalizationImage::TableName, &LocalizationImage::InitStaticData);
    bind("StaticData/Loading", &LoadingStaticData::InitStaticData);
}

void RegisterCoreComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<GameControlLauncher>("GameControlLauncher");
    registry.Register<UITextLocalization>();
    registry.Register<UIImageLocalization>();
    registry.Register<FontReplaceControl>();
    registry.Register<VersionVisibleControl>();
    RegisterWidgetComponents();
}

void InstallLocalizationSteps(StartupSteps& steps) {
    // The step's language number is not passed on, as ChangeLanguage() takes none.
    steps.ChangeLocalizedImages = [](int) { LocalizationImage::ChangeLanguage(); };
    steps.RefreshLocalizedComponents = [] {
        CanvasControl* canvas = CanvasControl::Instance();
        // Without a canvas there is no root to search, so nothing is refreshed. Components outside
        // the canvas are not reached in either case.
        if (canvas == nullptr) {
            return;
        }
        UITextLocalization::ChangeLanguageUnder(canvas->gameObject());
        UIImageLocalization::ChangeLanguageUnder(canvas->gameObject());
    };
}

} // namespace Game
