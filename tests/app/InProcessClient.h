#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "devserver/DevServer.h"
#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"

namespace app_test {

// The shipped client booted in this process exactly as game-client boots it (the same ClientApp, its folder
// installs and nothing set by the test), on the wall clock, against a devserver of the test's own. Everything it
// reads lives under a scratch folder: a copy of the built-in resources, a packaged set packed by the build's pack
// tool from a second copy (so a test can tell a package from a built-in resource), and a fresh data folder. The
// test may edit either copy and preset stored settings before Boot, steps frames on the wall clock and reads
// what a player sees (the scene) and what the server received.
class InProcessClient {
public:
    struct Setup {
        // Edits of the client's built-in resources and of the resources the packaged set is packed from (the
        // devserver reads its short-key table there too, as a server shipped with that set would).
        std::function<void(const std::filesystem::path& resources)> editResources;
        std::function<void(const std::filesystem::path& packSource)> editPackaged;
        // A patch the server offers from the running version: a further copy of the pack source (after
        // editPackaged), edited by this, packed by the pack tool and zipped as the next version's difference
        // patch, which the server's patch list names. Empty: the server offers no patches.
        std::function<void(const std::filesystem::path& patchSource)> editPatch;
        // Stored settings as an earlier session left them.
        std::map<std::string, int> storedInts;
        std::map<std::string, std::string> storedStrings;
        devserver::DevServerOptions server;
        // The client starts the embedded servers itself, as game-client does without --server (no devserver of
        // the test's own: Server() and Requests() are then not to be used).
        bool embeddedServers = false;
        // The run's command line beyond the folders, the server and the headless answers.
        std::function<void(app::AppOptions&)> editOptions;
        std::string name = "Hero";
        std::string answer = "yes";
    };

    explicit InProcessClient(Setup setup);
    ~InProcessClient();
    InProcessClient(const InProcessClient&) = delete;
    InProcessClient& operator=(const InProcessClient&) = delete;

    // Makes the folders, starts the devserver and starts the client. False (with the reason logged) when the
    // folders or the server cannot be made.
    bool Boot();
    // Steps frames on the wall clock until the condition holds, the client ends, or `seconds` of wall time pass;
    // after each frame every watcher runs. Whether the condition holds.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 60);
    // Steps frames for `seconds` of wall time.
    void StepFor(double seconds);
    // Runs after every frame (what the test records of the scene).
    void Watch(std::function<void()> watcher) { watchers_.push_back(std::move(watcher)); }

    app::ClientApp& App() { return *app_; }
    devserver::DevServer& Server() { return *server_; }
    std::vector<devserver::DevRequest> Requests() const { return server_->Journal(); }
    const eng::log::Capture& Log() const { return log_; }
    const std::optional<int>& Ended() const { return ended_; }
    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Resources() const { return root_ / "resources"; }
    std::filesystem::path PackSource() const { return root_ / "pack-source"; }
    std::filesystem::path Streaming() const { return root_ / "streaming"; }
    std::filesystem::path Data() const { return root_ / "data"; }
    // The packaged set as the pack tool wrote it: the streaming folder's "assetbundle".
    std::filesystem::path Packaged() const { return Streaming() / "assetbundle"; }
    // The version the patch of Setup::editPatch brings.
    static constexpr const char* PatchVersion = "9.0.0";

    // Everything logged during the run, one line per entry.
    std::string LogText() const;

private:
    bool Pack(const std::filesystem::path& source, const std::filesystem::path& into) const;
    // Packs and zips the patch of Setup::editPatch and points the server options at it.
    bool MakePatch(devserver::DevServerOptions& server) const;

    Setup setup_;
    std::filesystem::path root_;
    eng::log::Capture log_;
    std::unique_ptr<devserver::DevServer> server_;
    std::unique_ptr<app::ClientApp> app_;
    std::vector<std::function<void()>> watchers_;
    std::optional<int> ended_;
};

// The packaged set under a folder as a map from relative file name to bytes (what a web root would serve).
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder);

} // namespace app_test
