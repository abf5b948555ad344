#include "app/ClientApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <spdlog/spdlog.h>

#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace app {

namespace {
std::atomic<bool> g_interrupted{false};
void OnSignal(int) { g_interrupted = true; }

constexpr const char* kFirstScene = "Boot";
} // namespace

ClientApp::ClientApp(AppOptions options) : options_(std::move(options)) {}

ClientApp::~ClientApp() = default;

void ClientApp::Boot() {
    spdlog::set_level(spdlog::level::from_str(options_.logLevel));
    if (!options_.resourcesDir.empty()) eng::Folders::SetResources(options_.resourcesDir);
    if (!options_.streamingDir.empty()) eng::Folders::SetStreaming(options_.streamingDir);
    if (!options_.dataDir.empty()) eng::Folders::SetPersistentData(options_.dataDir);
    eng::log::Info("folders: resources {}, streaming {}, data {}", eng::Folders::Resources(),
                   eng::Folders::Streaming(), eng::Folders::PersistentData());

    engine_ = std::make_unique<eng::Engine>(std::make_unique<eng::SystemClock>());
    eng::Time::SetTargetFrameRate(60);
    // The first scene is empty until the start-up scenes exist.
    engine_->RegisterScene(kFirstScene, [](const std::string&) { return true; });
    auto load = engine_->LoadSceneAsync(kFirstScene);
    load->OnCompleted([this, load] {
        booted_ = !load->Failed();
        eng::log::Info("scene \"{}\" loaded", load->SceneName());
    });

    milestones_.push_back({"boot", [this] { return booted_; }});
}

bool ClientApp::Reached(const std::string& name) const {
    for (auto& m : milestones_)
        if (m.name == name) return m.reached();
    return false;
}

int ClientApp::Run() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Boot();
    eng::log::Info("game-client started{}{}", options_.until.empty() ? "" : ", until " + options_.until,
                   options_.timeoutSeconds > 0 ? fmt::format(", time-out {} s", options_.timeoutSeconds) : "");

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    while (!g_interrupted) {
        const int fps = eng::Time::targetFrameRate() > 0 ? eng::Time::targetFrameRate() : 60;
        const auto frameLength = std::chrono::duration<double>(1.0 / fps);
        auto now = Clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        engine_->Frame(delta);

        if (!options_.until.empty() && Reached(options_.until)) {
            eng::log::Info("reached \"{}\"", options_.until);
            return kReached;
        }
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (options_.timeoutSeconds > 0 && elapsed >= options_.timeoutSeconds) {
            eng::log::Error("time-out after {:.1f} s{}", elapsed,
                            options_.until.empty() ? "" : " before reaching \"" + options_.until + "\"");
            return kTimedOut;
        }
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameLength));
    }
    eng::log::Info("interrupted");
    return kClientQuit;
}

} // namespace app
