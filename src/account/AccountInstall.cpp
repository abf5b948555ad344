#include "account/AccountInstall.h"

#include <memory>
#include <string>

#include "account/AccountGameState.h"
#include "account/AccountModelView.h"
#include "account/AccountTableRegistration.h"
#include "account/AnalysisEventManager.h"
#include "account/DrelvoSDKControl.h"
#include "account/LoginUIControl.h"
#include "account/UniAndroidPermission.h"
#include "core/ClientServices.h"
#include "core/GameStateServices.h"
#include "core/PlatformBridge.h"
#include "core/StartupSteps.h"
#include "core/ui/SystemSettingsPage.h"
#include "items/ItemScreenServices.h"

namespace Game {

namespace {
class PermissionSettingsPage final : public SystemSettingsPage {
public:
    void Open() override { UniAndroidPermission::ReSet(); }
};

class ChannelAndAnalytics final : public PlatformBridge {
public:
    bool ChannelQuitGame() override { return DrelvoSDKControl::DrelvoQuitGame(); }
    void ChannelSendRoleInfo(const std::string& key) override { DrelvoSDKControl::DrelvoSendRoleInfo(key); }
    void LevelUpEvent(int oldLevel, int newLevel) override { AnalysisEventManager::LevelUpEvent(oldLevel, newLevel); }
};
} // namespace

void InstallAccount(ClientServices& services) {
    AccountTableRegistration::RegisterParseEntries();
    services.Set<AccountView>(std::make_shared<AccountModelView>());
    // The item screens act on the client object's account model.
    services.Set<ItemAccountModel>(std::make_shared<ItemAccountModel::Default>());
    InstallAccountGameState(GameStateServices::Current());
    // The quit question, role info and level-up events go to the channel controller and analytics.
    services.Set<PlatformBridge>(std::make_shared<ChannelAndAnalytics>());
    LoginUIControl::Install(StartupSteps::Current());
    // The language change goes back to the login scene through the login screen's re-entry.
    services.Set<LoginReturn>(std::make_shared<LoginUIControl::Return>());
    // The permission box's settings button opens the application's page in the system settings.
    services.Set<SystemSettingsPage>(std::make_shared<PermissionSettingsPage>());
}

} // namespace Game
