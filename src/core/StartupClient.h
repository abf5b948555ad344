#pragma once

#include <string>

namespace Game {

class HttpManager;

// What start-up's steps (PatchSteps, the patch-list check and download) read and set on the client object: its
// asset-package mode, the start-up progress, the running version (kept by the client object and its account model)
// and the request layer of its account model. The client object is one; tests give their own. Main thread only.
class StartupClient {
public:
    virtual ~StartupClient() = default;

    // True on a device; in the editor only with the build setting that runs the packages.
    virtual bool IsAssetBundleMode() const = 0;
    virtual void SetInitLoadProgress(float value) = 0;
    // Chooses the running version (through PatchSteps).
    virtual void ResetVersion(bool deleteOldFile) = 0;
    virtual const std::string& RunningVersion() const = 0;
    // Sets the running version of the client object and of its account model.
    virtual void SetRunningVersion(const std::string& version) = 0;
    // The request layer of the account model; null without one.
    virtual HttpManager* RequestLayer() = 0;
};

} // namespace Game
