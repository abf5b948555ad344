/*
 * Connects the client core's tables, components and languages to the registries and services that
 * use them. The Register functions bind table names to parse functions and component types to the
 * component registry; no table is parsed by the binding itself. The Install functions put small
 * adapters on the services, which pass each call on to static table functions. InstallCore calls
 * all of these except RegisterSubsystemTables, which serves processes that install no subsystems.
 */
#include "core/client/CoreRegistration.h"

#include <memory>

#include "account/AccountTableRegistration.h"
#include "challenges/ChallengesTableRegistration.h"
#include "character/CharacterTableRegistration.h"
#include "character/FightTableRegistration.h"
#include "content/Languages.h"
#include "content/LocalizationImage.h"
#include "content/PublicVariableStaticData.h"
#include "content/StaticDataControl.h"
#include "core/ClientServices.h"
#include "core/FontReplaceControl.h"
#include "core/StartupLanguages.h"
#include "core/VersionVisibleControl.h"
#include "core/client/GameControlLauncher.h"
#include "core/client/UIImageLocalization.h"
#include "core/client/UITextLocalization.h"
#include "core/data/LoadingStaticData.h"
#include "core/data/NameFilterStaticData.h"
#include "core/data/VersionControlStaticData.h"
#include "core/data/VersionItemLvStaticData.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LoadingPanelLinks.h"
#include "core/ui/TypedNameFilter.h"
#include "core/widgets/WidgetRegistration.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "equipment/EquipmentTableRegistration.h"
#include "guilds/GuildsTableRegistration.h"
#include "items/ItemTableRegistration.h"
#include "pets/PetsTableRegistration.h"
#include "quests/QuestsTableRegistration.h"
#include "runes/RunesTableRegistration.h"
#include "shops/ShopTableRegistration.h"

namespace Game {

void RegisterCoreTables() {
    // The pointer type fixes the signature of the parse functions: a table name and a flag. A
    // table whose InitStaticData differs does not compile here, rather than failing when it loads.
    const auto bind = [](std::string_view name, void (*entry)(std::string_view, bool)) {
        StaticDataControl::RegisterParseEntry(name, entry);
    };
    bind(PublicVariableStaticData::TableName, &PublicVariableStaticData::InitStaticData);
    bind(VersionControlStaticData::TableName, &VersionControlStaticData::InitStaticData);
    bind(VersionItemLvStaticData::TableName, &VersionItemLvStaticData::InitStaticData);
    bind(LocalizationImage::TableName, &LocalizationImage::InitStaticData);
    bind("StaticData/Loading", &LoadingStaticData::InitStaticData);
}

// Covers the quest, guild and challenge tables too. A new subsystem with tables of its own needs a
// line here, or processes that rely on this function will not find its parse entries.
void RegisterSubsystemTables() {
    ItemTableRegistration::RegisterParseEntries();
    AccountTableRegistration::RegisterParseEntries();
    CharacterTableRegistration::RegisterParseEntries();
    EquipmentTableRegistration::RegisterParseEntries();
    FightTableRegistration::RegisterParseEntries();
    ShopTableRegistration::RegisterParseEntries();
    RunesTableRegistration::RegisterParseEntries();
    PetsTableRegistration::RegisterParseEntries();
    QuestsTableRegistration::RegisterParseEntries();
    GuildsTableRegistration::RegisterParseEntries();
    ChallengesTableRegistration::RegisterParseEntries();
}

namespace {

// Holds no data: each call goes to the static table, so the adapter can be installed before the
// table is loaded.
class LoadingPictureTable final : public LoadingPictures {
public:
    std::string RandomPath(std::string_view switchText) override {
        return LoadingStaticData::GetRandomPrefabPath(switchText);
    }
};

class NameFilterTable final : public TypedNameFilter {
public:
    bool Accepts(std::string_view name) override { return NameFilterStaticData::FilterCheck(name); }
};

} // namespace

void InstallCoreTableLinks(ClientServices& services) {
    services.Set<LoadingPictures>(std::make_shared<LoadingPictureTable>());
    services.Set<TypedNameFilter>(std::make_shared<NameFilterTable>());
}

void RegisterCoreComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    // The launcher's template name is given here; the calls without an argument leave the name to
    // the registry.
    registry.Register<GameControlLauncher>("GameControlLauncher");
    registry.Register<UITextLocalization>();
    registry.Register<UIImageLocalization>();
    registry.Register<FontReplaceControl>();
    registry.Register<VersionVisibleControl>();
    RegisterWidgetComponents();
}

namespace {

// The text layer's language with the design tables' language texts, the image table and the main canvas.
class LocalizedLanguages final : public StartupLanguages::Default {
public:
    // GameControl::ChangeLanguage passes its asset-package mode as force and false as builtIn, so
    // with packages a reload is forced. A number that LanguageInfo does not know never reaches the
    // design tables: the base class handles it and the optional is not dereferenced.
    eng::Routine LoadTexts(int language, bool force, bool builtIn) override {
        auto known = LanguageInfo::FromNumber(language);
        if (!known) {
            eng::log::Warning("language {} is not known; texts stay as they are", language);
            return StartupLanguages::Default::LoadTexts(language, force, builtIn);
        }
        return StaticDataControl::InitLanguagesText(*known, force, builtIn);
    }
    // The number is not passed on, so the current language must be set before this call, as
    // GameControl::ChangeLanguage does with SetCurrent.
    void ChangeImages(int) override { LocalizationImage::ChangeLanguage(); }
    void RefreshComponents() override {
        // Before the main canvas exists there are no texts or images under it to refresh, so the
        // call does nothing.
        CanvasControl* canvas = CanvasControl::Instance();
        if (canvas == nullptr) {
            return;
        }
        UITextLocalization::ChangeLanguageUnder(canvas->gameObject());
        UIImageLocalization::ChangeLanguageUnder(canvas->gameObject());
    }
};

} // namespace

// GameControl::Init takes StartupLanguages from the services, so this has to run before the client
// object is made.
void InstallLocalizationSteps(ClientServices& services) {
    services.Set<StartupLanguages>(std::make_shared<LocalizedLanguages>());
}

} // namespace Game
