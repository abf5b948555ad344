#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/ClientServices.h"
#include "core/LoginBulletinView.h"
#include "core/LoginDriver.h"
#include "core/PatchSteps.h"
#include "core/PlatformBridge.h"
#include "core/StartupClient.h"
#include "core/StartupLanguages.h"
#include "core/StartupRequests.h"
#include "core/StaticDataLoading.h"

namespace gc_test {

// The login bulletin through the test's functions: none shown unless `isShown` says so; `show` (none: closed at
// once) and `hide` (none: nothing) run as asked.
class FakeLoginBulletin final : public Game::LoginBulletinView {
public:
    std::function<void(const std::string& title, const std::string& content, Done onClose)> show;
    std::function<bool()> isShown;
    std::function<void()> hide;
    void Show(const std::string& title, const std::string& content, Done onClose) override {
        if (show) {
            show(title, content, std::move(onClose));
        } else if (onClose) {
            onClose();
        }
    }
    bool IsShown() const override { return isShown && isShown(); }
    void Hide() override {
        if (hide) hide();
    }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakeLoginBulletin> Install() {
        auto fake = std::make_shared<FakeLoginBulletin>();
        Game::ClientServices::Current().Set<Game::LoginBulletinView>(fake);
        return fake;
    }
};

// The text layer's languages, with the steps the test sets in place of loading texts, the loaded check and the
// image change; those not set act as the default.
class FakeStartupLanguages final : public Game::StartupLanguages::Default {
public:
    std::function<bool(int language)> isLoaded;
    std::function<eng::Routine(int language, bool force, bool builtIn)> loadTexts;
    std::function<void(int language)> changeImages;
    bool IsLoaded(int language) const override { return isLoaded ? isLoaded(language) : Default::IsLoaded(language); }
    eng::Routine LoadTexts(int language, bool force, bool builtIn) override {
        return loadTexts ? loadTexts(language, force, builtIn) : Default::LoadTexts(language, force, builtIn);
    }
    void ChangeImages(int language) override {
        if (changeImages) changeImages(language);
    }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakeStartupLanguages> Install() {
        auto fake = std::make_shared<FakeStartupLanguages>();
        Game::ClientServices::Current().Set<Game::StartupLanguages>(fake);
        return fake;
    }
};

// Start-up's static data loading with the streaming set-up and the package tables the test sets; the others act
// as the default.
class FakeStaticDataLoading final : public Game::StaticDataLoading::Default {
public:
    std::function<eng::Routine()> coInitStreaming;
    std::function<eng::Routine(std::function<void(float)> progress)> loadAssetBundleStaticDataByAll;
    eng::Routine CoInitStreaming() override { return coInitStreaming ? coInitStreaming() : Default::CoInitStreaming(); }
    eng::Routine LoadAssetBundleStaticDataByAll(std::function<void(float)> progress) override {
        return loadAssetBundleStaticDataByAll ? loadAssetBundleStaticDataByAll(std::move(progress))
                                              : Default::LoadAssetBundleStaticDataByAll(std::move(progress));
    }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakeStaticDataLoading> Install() {
        auto fake = std::make_shared<FakeStaticDataLoading>();
        Game::ClientServices::Current().Set<Game::StaticDataLoading>(fake);
        return fake;
    }
};

// Start-up's patch work with the patch-list check and the download the test sets; the others act as the default.
class FakePatchSteps final : public Game::PatchSteps::Default {
public:
    std::function<eng::Routine(Game::StartupClient& control)> loadInitServerSetting;
    std::function<void(Done done)> downloadPatch;
    eng::Routine LoadInitServerSetting(Game::StartupClient& control) override {
        return loadInitServerSetting ? loadInitServerSetting(control) : Default::LoadInitServerSetting(control);
    }
    void DownloadPatch(Done done) override {
        if (downloadPatch) {
            downloadPatch(std::move(done));
        } else {
            Default::DownloadPatch(std::move(done));
        }
    }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakePatchSteps> Install() {
        auto fake = std::make_shared<FakePatchSteps>();
        Game::ClientServices::Current().Set<Game::PatchSteps>(fake);
        return fake;
    }
};

// Start-up's requests through the test's functions; those not set act as the default (no report, no bulletin).
class FakeStartupRequests final : public Game::StartupRequests::Default {
public:
    std::function<void(Game::LoginStep step)> reportLoginStep;
    std::function<void(BulletinCallback callback)> loginBulletin;
    void ReportLoginStep(Game::AccountManager& account, Game::LoginStep step) override {
        if (reportLoginStep)
            reportLoginStep(step);
        else
            Default::ReportLoginStep(account, step);
    }
    void LoginBulletin(Game::AccountManager& account, BulletinCallback callback) override {
        if (loginBulletin)
            loginBulletin(std::move(callback));
        else
            Default::LoginBulletin(account, std::move(callback));
    }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakeStartupRequests> Install() {
        auto fake = std::make_shared<FakeStartupRequests>();
        Game::ClientServices::Current().Set<Game::StartupRequests>(fake);
        return fake;
    }
};

// The login side of start-up with the login routine the test sets (none: the default's, ready at once) and a
// count of the request-layer handler installs.
class FakeLoginDriver final : public Game::LoginDriver::Default {
public:
    std::function<eng::Routine(Game::GameControl& control)> coInitLogin;
    int handlerInstalls = 0;
    void InstallNetworkHandlers() override { ++handlerInstalls; }
    eng::Routine CoInitLogin(Game::GameControl& control) override {
        return coInitLogin ? coInitLogin(control) : Default::CoInitLogin(control);
    }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakeLoginDriver> Install() {
        auto fake = std::make_shared<FakeLoginDriver>();
        Game::ClientServices::Current().Set<Game::LoginDriver>(fake);
        return fake;
    }
};

// The platform at its default, recording what start-up hands it: permission objects asked for, analytics starts
// and the last advert test mode.
class FakePlatformStart final : public Game::PlatformBridge::Default {
public:
    int permissionObjects = 0;
    int analyticsStarts = 0;
    std::optional<bool> advertTestServer;
    void CreatePermissionObject() override { ++permissionObjects; }
    void StartAnalytics() override { ++analyticsStarts; }
    void SetAdvertTestServer(bool isTest) override { advertTestServer = isTest; }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakePlatformStart> Install() {
        auto fake = std::make_shared<FakePlatformStart>();
        Game::ClientServices::Current().Set<Game::PlatformBridge>(fake);
        return fake;
    }
};

} // namespace gc_test
