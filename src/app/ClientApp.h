#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/Ref.h"

namespace eng {
class Engine;
class SteppedClock;
}
namespace devserver {
class DevServer;
}
namespace Game {
class WWWManager;
}

namespace app {

// The headless client process: sets the folders, boots the engine on the real clock (or, with --fast, on a
// clock stepped one frame at a time), loads the first scene and runs frames until the asked point is reached
// and the requests still on their way are answered, the client asks to quit, or the time-out passes.
class ClientApp {
public:
    // Exit codes of game-client.
    enum ExitCode { kReached = 0, kUsage = 1, kTimedOut = 2, kClientQuit = 3 };

    explicit ClientApp(AppOptions options);
    ~ClientApp();

    // Runs the client to its end and returns the exit code; every background worker has ended when it returns.
    int Run();

    // The game-server address (host and port): --server, or the in-process devserver's loopback address.
    const std::string& ServerAddress() const { return serverAddress_; }

    // A named point of the run ("boot", "ready", "lobby"), how to tell it was reached, and the wall time at
    // which it was first seen.
    struct Milestone {
        std::string name;
        std::function<bool()> reached;
        std::optional<double> seenAfter;
    };

private:
    using WallClock = std::chrono::steady_clock;

    void Boot();
    // The frame loop of Run: boots, then runs frames until the run ends; returns the exit code.
    int RunFrames();
    // Starts the in-process devserver when no --server was given; false when it cannot listen.
    bool StartLocalServer();
    bool Reached(const std::string& name) const;
    // Logs the wall time to each milestone the first time it is reached.
    void NoteMilestones(double elapsed);
    // Runs one frame: on the real clock's delta, or with --fast one 1/60 s step.
    void StepFrame();
    // Waits before the next frame: to the frame rate on the real clock; with --fast only for the network.
    void Pace(WallClock::time_point frameStart);
    // The game-server transport, once the client has made it.
    Game::WWWManager* Transport() const;
    // Game-server requests not yet answered plus other web requests in flight.
    std::size_t RequestsOutstanding() const;
    std::uint64_t RequestsAnswered() const;

    AppOptions options_;
    std::unique_ptr<devserver::DevServer> devServer_;
    std::string serverAddress_;
    std::unique_ptr<eng::Engine> engine_;
    eng::SteppedClock* steppedClock_ = nullptr; // owned by engine_; set with --fast
    mutable eng::Ref<Game::WWWManager> transport_;
    std::vector<Milestone> milestones_;
    bool booted_ = false;
    WallClock::time_point created_;
    WallClock::time_point lastFrame_{};
};

} // namespace app
