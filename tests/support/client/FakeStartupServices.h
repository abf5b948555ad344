#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/ClientServices.h"
#include "core/LoginBulletinView.h"
#include "core/PatchSteps.h"
#include "core/StartupLanguages.h"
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
    std::function<eng::Routine(Game::GameControl& control)> loadInitServerSetting;
    std::function<void(Done done)> downloadPatch;
    eng::Routine LoadInitServerSetting(Game::GameControl& control) override {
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

} // namespace gc_test
