#include "core/StartupSteps.h"

#include "account/AccountManager.h"
#include "account/UniAndroidPermission.h"
#include "core/ClientServices.h"
#include "core/GameControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "net/json/JsonSerializer.h"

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
    s.InitJsonKey = [] {
        auto request = eng::Resources::LoadAsync("StaticData/JsonKey", eng::AssetType::Text);
        std::weak_ptr<eng::ResourceRequest> weak = request;
        request->OnCompleted([weak] {
            auto done = weak.lock();
            auto text = done ? done->Get<eng::TextAsset>() : nullptr;
            if (!text) {
                eng::log::Warning("short-key table \"StaticData/JsonKey\" not found; requests use field names");
                return;
            }
            JsonSerializer::ReadMatchString(text->text());
        });
    };
    s.ReportLoginStep = [](AccountManager& account, AccountManager::LoginStep step) {
        account.LoginProcessRecord(step);
    };
    s.SetGamePatchURL = [](const std::string& url) { StartupSteps::Current().GamePatchURL = url; };
    s.LoginBulletin = [](AccountManager& account, std::function<void(std::shared_ptr<LoginBulletinData>)> cb) {
        account.LoginBulletin(std::move(cb));
    };
    s.SetAdvertTestServer = [](bool isTest) { StartupSteps::Current().IsTestServer = isTest; };
    s.CoInitStreaming = [] { return EndAtOnce(); };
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
    s.SetTableGameArea = [](GameArea) {};
    s.LoadAssetBundleStaticDataByAll = [](std::function<void(float)> progress) -> eng::Routine {
        if (progress) progress(1.0f);
        return EndAtOnce();
    };
    s.InitAllStaticData = [](bool) {};
    s.IsStaticDataFinish = [] { return true; };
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
