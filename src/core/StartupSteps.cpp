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
    s.CreateGamePatchControl = [] {};
    s.StartAnalytics = [] {};
    s.CreatePermissionObject = [] { UniAndroidPermission::Create(); };
    s.ReportLoginStep = [](AccountManager& account, AccountManager::LoginStep step) {
        account.LoginProcessRecord(step);
    };
    s.SetGamePatchURL = [](const std::string& url) { StartupSteps::Current().GamePatchURL = url; };
    s.LoginBulletin = [](AccountManager& account, std::function<void(std::shared_ptr<LoginBulletinData>)> cb) {
        account.LoginBulletin(std::move(cb));
    };
    s.SetAdvertTestServer = [](bool isTest) { StartupSteps::Current().IsTestServer = isTest; };
    s.LoadInitServerSetting = [](GameControl& control) -> eng::Routine {
        return [](GameControl& c) -> eng::Routine {
            c.SetInitLoadProgress(0.14f);
            c.ResetVersion(true);
            co_return;
        }(control);
    };
    s.ResetVersion = [](GameControl& control, bool) {
        auto text = eng::Resources::LoadText("Version");
        std::string version = text ? text->text() : std::string();
        while (!version.empty() && (version.back() == '\n' || version.back() == '\r' || version.back() == ' '))
            version.pop_back();
        if (version.empty()) eng::log::Warning("built-in text \"Version\" is missing or empty");
        control.Version = version;
        if (control.AccountManager) control.AccountManager->Version = version;
    };
    s.DownloadPatch = [](StartupSteps::Done done) {
        if (done) done();
    };
    s.StopPatchWork = [] {};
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
