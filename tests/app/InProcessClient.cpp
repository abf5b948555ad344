/*
 * Boots a whole client inside the test process on a private scratch folder and drives it frame by
 * frame. Boot copies the resources twice, applies the test's edits, packs the second copy,
 * optionally builds a patch, then starts the server before the client because the client's options
 * need the server's address. Afterwards StepUntil is the one loop that advances frames; StepFor is
 * built on it. The destructor takes things down in the reverse order and deletes the folder.
 */
#include "InProcessClient.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "content/GamePatchHelper.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"

namespace app_test {

namespace fs = std::filesystem;

namespace {

// Single quotes keep a path with spaces as one argument of the shell command.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

} // namespace

// Process id and counter together keep folders apart, both between test processes running at once
// and between clients of one process: process 4242 gets gc-inprocess-4242-0, then
// gc-inprocess-4242-1. The removal clears what an earlier process with the same id may have left.
InProcessClient::InProcessClient(Setup setup) : setup_(std::move(setup)) {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("gc-inprocess-" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    std::error_code ec;
    fs::remove_all(root_, ec);
}

InProcessClient::~InProcessClient() {
    // The client ends first (its workers, then its engine and services), then the server it talked to.
    app_.reset();
    // The client set the folders to this scratch folder; the next client copies the build's own.
    eng::Folders::Reset();
    // There is no server when the client ran its embedded ones or when Boot failed before making
    // it.
    if (server_) server_->Stop();
    server_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
}

// Runs the pack tool that lies beside the test's executable. The package map comes from the source
// folder itself, so a test's edit of AssetPackages.json takes effect. Output is appended to
// pack.log, which keeps the text of the base set's run when the patch is packed after it; root_
// must exist by then, or the shell cannot open the log.
bool InProcessClient::Pack(const fs::path& source, const fs::path& into) const {
    const fs::path tool = fs::path(eng::Folders::ExecutableDir()) / "gc-pack";
    fs::create_directories(into);
    const std::string command = Quoted(tool) + " " + Quoted(source) + " " + Quoted(into) + " --map " +
                                Quoted(source / "AssetPackages.json") + " --only-mapped >> " +
                                Quoted(root_ / "pack.log") + " 2>&1";
    if (std::system(command.c_str()) != 0) {
        eng::log::Error("in-process client: the pack tool failed: {}", command);
        return false;
    }
    return true;
}

bool InProcessClient::Boot() {
    const fs::path source = eng::Folders::Resources();
    std::error_code ec;
    // fs::copy makes the target folder but not its parents, so the root has to be there first.
    fs::create_directories(root_, ec);
    fs::copy(source, Resources(), fs::copy_options::recursive, ec);
    if (ec) {
        eng::log::Error("in-process client: cannot copy the resources {}: {}", source.string(), ec.message());
        return false;
    }
    fs::copy(source, PackSource(), fs::copy_options::recursive, ec);
    // Edits come after both copies, so each reaches one copy only, and before packing, so the
    // packaged set and the patch built from it include them.
    if (setup_.editResources) setup_.editResources(Resources());
    if (setup_.editPackaged) setup_.editPackaged(PackSource());
    if (!Pack(PackSource(), Packaged())) return false;
    devserver::DevServerOptions serverOptions = setup_.server;
    if (setup_.editPatch && !MakePatch(serverOptions)) return false;
    fs::create_directories(Data());

    {
        // The settings an earlier session left, in the file the client opens (every set is committed at once).
        eng::StoredSettings earlier((Data() / "settings.db").string());
        for (const auto& [key, value] : setup_.storedInts)
            earlier.SetInt(key, value);
        for (const auto& [key, value] : setup_.storedStrings)
            earlier.SetString(key, value);
    }

    app::AppOptions options;
    if (!setup_.embeddedServers) {
        // The server reads the pack source, edits included, and not the client's own resources.
        serverOptions.resourcesFolder = PackSource().string();
        server_ = std::make_unique<devserver::DevServer>(std::move(serverOptions));
        if (!server_->Start()) return false;
        options.server = server_->Address();
    }
    options.dataDir = Data().string();
    options.streamingDir = Streaming().string();
    options.resourcesDir = Resources().string();
    options.answer = setup_.answer;
    options.name = setup_.name;
    options.logLevel = "debug";
    // Runs last, so a test can override any option set above.
    if (setup_.editOptions) setup_.editOptions(options);
    app_ = std::make_unique<app::ClientApp>(std::move(options));
    app_->Start();
    return true;
}

bool InProcessClient::MakePatch(devserver::DevServerOptions& server) const {
    const fs::path source = root_ / "patch-source";
    const fs::path packed = root_ / "patch-packed";
    const fs::path served = root_ / "patches";
    std::error_code ec;
    fs::copy(PackSource(), source, fs::copy_options::recursive, ec);
    if (ec) {
        eng::log::Error("in-process client: cannot copy the patch source: {}", ec.message());
        return false;
    }
    setup_.editPatch(source);
    if (!Pack(source, packed)) return false;
    const std::string zipName = std::string("patch-") + PatchVersion + ".zip";
    if (!Game::GamePatchHelper::CreatePatchByZip(packed.string(), served.string(), zipName, nullptr)) {
        eng::log::Error("in-process client: cannot zip the patch {}", packed.string());
        return false;
    }
    // The chain must name the running version exactly, so trailing white space goes: "1.2.0\n"
    // becomes "1.2.0". A file that cannot be read gives an empty version.
    std::string running = eng::FileUtil::ReadAllText((Resources() / "Version.txt").string()).value_or("");
    while (!running.empty() && std::isspace(static_cast<unsigned char>(running.back())))
        running.pop_back();
    // Two linked entries: the running version points to PatchVersion, and the entry of
    // PatchVersion carries the zip as its difference patch and, with an empty NextVersion, ends
    // the chain.
    const nlohmann::ordered_json chain = {
        {"List",
         {{{"Version", running}, {"NextVersion", PatchVersion}, {"PatchFileName", ""}, {"DiffPatchFileName", ""}},
          {{"Version", PatchVersion}, {"NextVersion", ""}, {"PatchFileName", ""}, {"DiffPatchFileName", zipName}}}}};
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server is started with its path.
    std::ofstream(root_ / "chain.json") << chain.dump(1);
    server.patchFolder = served.string();
    server.patchChainFile = (root_ / "chain.json").string();
    return true;
}

// The condition is tested before the end and the deadline, so one that already holds succeeds
// without a frame, even after the client has ended. Watchers run after the step, the last one
// included, so the condition sees what they recorded of that frame. Once ended_ is set, no later
// call steps the client again.
bool InProcessClient::StepUntil(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (ended_ || std::chrono::steady_clock::now() > deadline) return false;
        ended_ = app_->Step();
        for (auto& watcher : watchers_)
            watcher();
    }
    return true;
}

void InProcessClient::StepFor(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The extra second keeps the deadline behind the condition: for 2 seconds the wait is over at
    // 2 and the deadline would fall at 3. A client that ends sooner cuts the wait short.
    StepUntil([until] { return std::chrono::steady_clock::now() >= until; }, seconds + 1);
}

std::string InProcessClient::LogText() const {
    std::string text;
    for (const auto& entry : log_.Entries())
        text += entry.message + "\n";
    return text;
}

std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty map instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Keys use forward slashes on every platform, as paths in a web address do; an empty file
        // keeps its entry, with no bytes.
        files[fs::relative(entry.path(), folder).generic_string()] = bytes.str();
    }
    return files;
}

} // namespace app_test
