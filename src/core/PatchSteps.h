#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"

namespace Game {

class StartupClient;

// Start-up's patch work: the patch pipeline and its base address, the patch-list check with the running version,
// and the patch download. A client service (ClientServices) installed by content. Main thread only.
class PatchSteps {
public:
    static constexpr std::string_view ServiceName = "PatchSteps";
    class Default;
    using Done = std::function<void()>;

    virtual ~PatchSteps() = default;
    // Makes the patch pipeline.
    virtual void CreateControl() = 0;
    // The patch pipeline's base address, as last set.
    virtual void SetPatchURL(const std::string& url) = 0;
    virtual std::string PatchURL() const = 0;
    // The patch-list check: must set InitLoadProgress to 0.14 once the list has arrived and run ResetVersion.
    virtual eng::Routine LoadInitServerSetting(StartupClient& control) = 0;
    // Chooses the running version.
    virtual void ResetVersion(StartupClient& control, bool deleteOldFile) = 0;
    // Downloads the patches and calls back once.
    virtual void DownloadPatch(Done done) = 0;
    // Stops the patch download and unpacking (the client object going away).
    virtual void StopPatchWork() = 0;
};

// A start-up without patches: no pipeline; the address is only kept; the check sets 0.14 and runs
// ResetVersion(true); the version is the built-in text "Version"; the download calls back at once.
class PatchSteps::Default : public PatchSteps {
public:
    void CreateControl() override {}
    void SetPatchURL(const std::string& url) override { url_ = url; }
    std::string PatchURL() const override { return url_; }
    eng::Routine LoadInitServerSetting(StartupClient& control) override;
    void ResetVersion(StartupClient& control, bool deleteOldFile) override;
    void DownloadPatch(Done done) override {
        if (done) done();
    }
    void StopPatchWork() override {}

private:
    std::string url_;
};

} // namespace Game
