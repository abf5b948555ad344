#include "core/CoreInstall.h"

#include "content/LocalizationText.h"
#include "core/AccountView.h"
#include "core/ClientServices.h"
#include "core/ContentWiring.h"
#include "core/CoreRegistration.h"
#include "core/GameControlLogin.h"
#include "core/StartupSteps.h"
#include "core/VersionControlManager.h"
#include "core/ui/NewLoadingPanel.h"
#include "core/ui/UiText.h"
#include "core/widgets/WidgetWiring.h"
#include "net/http/WWWManager.h"

namespace Game {

void InstallCore(ClientServices& services) {
    RegisterCoreComponents();
    RegisterCoreTables();
    StartupSteps& steps = StartupSteps::Current();
    InstallLocalizationSteps(steps);
    InstallContentHooks();
    InstallContentSteps(steps);
    InstallWidgetHooks(services);
    GameControlLogin::Install(steps);
    // Box captions, tips and toasts read the language texts; every request carries the interface language.
    UiText::SetLookup([](std::string_view key) { return LocalizationText::Get(key); });
    UiText::SetLanguageSource([] { return static_cast<int>(LocalizationText::CurrentLanguage()); });
    WWWManager::LanguageNumber = [] { return static_cast<int>(LocalizationText::CurrentLanguage()); };
    // The loading pictures are drawn among those the account's switches allow.
    NewLoadingPanel::VersionControlInfo = [] {
        const VersionControlManager* switches = ClientServices::Current().Get<AccountView>().Switches();
        return switches ? switches->VersionInfo() : std::string();
    };
}

} // namespace Game
