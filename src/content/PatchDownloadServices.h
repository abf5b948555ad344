#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"

namespace Game {

// What the patch download needs of the client: client services (ClientServices) whose defaults are the client's
// own ways (the client object, the package loader, the patch panel, the message box, the application), installed
// by the content folder; tests install doubles. Main thread only.

// The running version, package mode and package index the download works against.
class PatchDownloadClient {
public:
    static constexpr std::string_view ServiceName = "PatchDownloadClient";
    class Default;

    virtual ~PatchDownloadClient() = default;
    // The client runs from asset packages (the client object's, else the content services').
    virtual bool AssetBundleMode() = 0;
    // The client object's running version; empty without one.
    virtual std::string RunningVersion() = 0;
    // Chooses the running version anew from the version files (the client object's ResetVersion(false)).
    virtual void ResetVersion() = 0;
    // Reloads the package index (the package loader's CoInit); ends at once, logged, without a loader.
    virtual eng::Routine CoInitAssetBundles() = 0;
    // Ends the level design of a battle under way before patching; nothing without one.
    virtual void DeactivateLevelDesign() = 0;
};

class PatchDownloadClient::Default final : public PatchDownloadClient {
public:
    bool AssetBundleMode() override;
    std::string RunningVersion() override;
    void ResetVersion() override;
    eng::Routine CoInitAssetBundles() override;
    void DeactivateLevelDesign() override {}
};

// The download's panel, its OK boxes and the quit after a box that cannot be got past.
class PatchDownloadScreens {
public:
    static constexpr std::string_view ServiceName = "PatchDownloadScreens";
    class Default;
    using Done = std::function<void()>;

    virtual ~PatchDownloadScreens() = default;
    // Shows the patch panel; `go` runs once the player confirms (GamePatchPanel::ShowPanel).
    virtual void ShowPanel(Done go) = 0;
    virtual void HidePanel() = 0;
    // An OK box with the localized title and the text; onOk runs on OK. When no box can be shown the default logs
    // and runs onOk at once.
    virtual void ShowOKBox(const std::string& textKey, std::string formatted, Done onOk) = 0;
    // The application's quit with GamePatchDownload::QuitExitCode.
    virtual void Quit() = 0;
};

class PatchDownloadScreens::Default final : public PatchDownloadScreens {
public:
    void ShowPanel(Done go) override;
    void HidePanel() override;
    void ShowOKBox(const std::string& textKey, std::string formatted, Done onOk) override;
    void Quit() override;
};

} // namespace Game
