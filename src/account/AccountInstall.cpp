#include "account/AccountInstall.h"

#include <memory>
#include <string>

#include "account/AccountGameState.h"
#include "account/AccountLoginServices.h"
#include "account/AccountModelView.h"
#include "account/AccountStartupServices.h"
#include "account/AccountTableRegistration.h"
#include "account/AdModManager.h"
#include "account/FBManager.h"
#include "account/PushNotificationManager.h"
#include "account/SdkKeyManager.h"
#include "account/SdkManager.h"
#include "account/UniAndroidPermission.h"
#include "account/model/ManagerRegistry.h"
#include "core/ClientServices.h"
#include "core/PlatformBridge.h"
#include "core/ui/SystemSettingsPage.h"

namespace Game {

namespace {
class PermissionSettingsPage final : public SystemSettingsPage {
public:
    void Open() override { UniAndroidPermission::ReSet(); }
};

} // namespace

void RegisterAccountManagers() {
    ManagerRegistry::RegisterEach<AdModManager, FBManager, PushNotificationManager, SdkManager, SdkKeyManager>();
}

void InstallAccount(ClientServices& services) {
    RegisterAccountManagers();
    AccountTableRegistration::RegisterParseEntries();
    services.Set<AccountView>(std::make_shared<AccountModelView>());
    // The level-up check, game time, usage report and team slots read the account model.
    InstallAccountGameState(services);
    // The permission object, analytics start, advert test mode, quit question, role info and level-up events go
    // to the account folder's platform controllers; start-up's login-step reports and bulletin to the account
    // model.
    services.Set<PlatformBridge>(std::make_shared<AccountPlatformBridge>());
    services.Set<StartupRequests>(std::make_shared<AccountStartupRequests>());
    // The login driver's edition controllers, account calls, post-login requests and platform starts.
    InstallLoginServices(services);
    // The login screens' components, their place in front of the loading panel and the way back to the login
    // scene.
    RegisterAccountScreens(services);
    // The permission box's settings button opens the application's page in the system settings.
    services.Set<SystemSettingsPage>(std::make_shared<PermissionSettingsPage>());
}

} // namespace Game
