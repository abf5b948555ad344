#include "account/AccountInstall.h"

#include <memory>

#include "account/AccountGameState.h"
#include "account/AccountModelView.h"
#include "account/AccountTableRegistration.h"
#include "account/LoginUIControl.h"
#include "account/UniAndroidPermission.h"
#include "core/ClientServices.h"
#include "core/GameStateServices.h"
#include "core/StartupSteps.h"
#include "core/ui/MessageBoxControl.h"

namespace Game {

void InstallAccount(ClientServices& services) {
    AccountTableRegistration::RegisterParseEntries();
    services.Set<AccountView>(std::make_shared<AccountModelView>());
    InstallAccountGameState(GameStateServices::Current());
    LoginUIControl::Install(StartupSteps::Current());
    // The permission box's settings button opens the application's page in the system settings.
    MessageBoxControl::OpenSystemSettings = &UniAndroidPermission::ReSet;
}

} // namespace Game
