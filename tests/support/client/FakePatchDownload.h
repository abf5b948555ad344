#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/PatchDownloadServices.h"
#include "core/ClientServices.h"

namespace gc_test {

// The patch download's client through the test's functions; a missing one: package mode off, no version, nothing
// done, a package index that loads at once.
class FakePatchDownloadClient final : public Game::PatchDownloadClient {
public:
    std::function<bool()> assetBundleMode;
    std::function<std::string()> runningVersion;
    std::function<void()> resetVersion;
    std::function<eng::Routine()> initAssetBundles;

    bool AssetBundleMode() override { return assetBundleMode && assetBundleMode(); }
    std::string RunningVersion() override { return runningVersion ? runningVersion() : std::string(); }
    void ResetVersion() override {
        if (resetVersion) resetVersion();
    }
    eng::Routine CoInitAssetBundles() override { return initAssetBundles ? initAssetBundles() : AtOnce(); }
    void DeactivateLevelDesign() override {}

    // A fresh fake installed on the current client services.
    static std::shared_ptr<FakePatchDownloadClient> Install() {
        auto fake = std::make_shared<FakePatchDownloadClient>();
        Game::ClientServices::Current().Set<Game::PatchDownloadClient>(fake);
        return fake;
    }

private:
    static eng::Routine AtOnce() { co_return; }
};

// The patch download's panel, boxes and quit through the test's functions; a missing one: the panel confirms at
// once, a box is answered OK at once, the quit does nothing.
class FakePatchDownloadScreens final : public Game::PatchDownloadScreens {
public:
    std::function<void(Done go)> showPanel;
    std::function<void()> hidePanel;
    std::function<void(const std::string& textKey, std::string formatted, Done onOk)> showOKBox;
    std::function<void()> quit;

    void ShowPanel(Done go) override {
        if (showPanel) {
            showPanel(std::move(go));
        } else if (go) {
            go();
        }
    }
    void HidePanel() override {
        if (hidePanel) hidePanel();
    }
    void ShowOKBox(const std::string& textKey, std::string formatted, Done onOk) override {
        if (showOKBox) {
            showOKBox(textKey, std::move(formatted), std::move(onOk));
        } else if (onOk) {
            onOk();
        }
    }
    void Quit() override {
        if (quit) quit();
    }

    // A fresh fake installed on the current client services.
    static std::shared_ptr<FakePatchDownloadScreens> Install() {
        auto fake = std::make_shared<FakePatchDownloadScreens>();
        Game::ClientServices::Current().Set<Game::PatchDownloadScreens>(fake);
        return fake;
    }
};

} // namespace gc_test
