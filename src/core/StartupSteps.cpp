/*
 * Builds the default start-up table and hands out the one that the current client services own,
 * passing MakeDefaults as the way to fill it.
 */
#include "core/StartupSteps.h"

#include "account/AccountManager.h"
#include "account/UniAndroidPermission.h"
#include "core/ClientServices.h"
#include "core/GameControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

eng::Routine EndAtOnce() {
    co_return;
}

StartupSteps MakeDefaults() {
    StartupSteps s;
    s.InstallNetworkHandlers = [] {};
    s.AddClientComponents = [](eng::GameObject&) {};
    s.StartAnalytics = [] {};
    s.CreatePermissionObject = [] { UniAndroidPermission::Create(); };
    s.ReportLoginStep = [](AccountManager& account, AccountManager::LoginStep step) {
        account.LoginProcessRecord(step);
    };
    s.LoginBulletin = [](AccountManager& account, std::function<void(std::shared_ptr<LoginBulletinData>)> cb) {
        account.LoginBulletin(std::move(cb));
    };
    // Looks the table up when called, so the flag lands in the table that is current then and not
    // in the local `s`.
    s.SetAdvertTestServer = [](bool isTest) { StartupSteps::Current().IsTestServer = isTest; };
    // A plain function and not a coroutine: the warning and GameReady take effect as soon as it is
    // called, before the empty routine it returns is run.
    s.CoInitLogin = [](GameControl& control) -> eng::Routine {
        eng::log::Warning("no login driver installed: start-up ends without a login");
        control.GameReady = true;
        return EndAtOnce();
    };
    return s;
}

} // namespace

StartupSteps& StartupSteps::Current() {
    return ClientServices::Current().Own<StartupSteps>(MakeDefaults);
}

} // namespace Game
