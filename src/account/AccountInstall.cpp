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
#include "core/ui/SystemSettingsPage.h"

namespace Game {

namespace {
class PermissionSettingsPage final : public SystemSettingsPage {
public:
    void Open() override { UniAndroidPermission::ReSet(); }
};
} // namespace

void InstallAccount(ClientServices& services) {
    AccountTableRegistration::RegisterParseEntries();
    services.Set<AccountView>(std::make_shared<AccountModelView>());
    InstallAccountGameState(GameStateServices::Current());
    LoginUIControl::Install(StartupSteps::Current());
    // The language change goes back to the login scene through the login screen's re-entry.
    services.Set<LoginReturn>(std::make_shared<LoginUIControl::Return>());
    // The permission box's settings button opens the application's page in the system settings.
    services.Set<SystemSettingsPage>(std::make_shared<PermissionSettingsPage>());
}

} // namespace Game
