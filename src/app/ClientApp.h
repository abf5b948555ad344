#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace eng {
class Engine;
}
namespace devserver {
class DevServer;
}

namespace app {

// The headless client process: sets the folders, boots the engine on the real clock, loads the first scene
// and runs frames until the asked point is reached, the client asks to quit, or the time-out passes.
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

    // A named point of the run ("boot", "ready", "lobby") and how to tell it was reached.
    struct Milestone {
        std::string name;
        std::function<bool()> reached;
    };

private:
    void Boot();
    // The frame loop of Run: boots, then runs frames until the run ends; returns the exit code.
    int RunFrames();
    // Starts the in-process devserver when no --server was given; false when it cannot listen.
    bool StartLocalServer();
    bool Reached(const std::string& name) const;

    AppOptions options_;
    std::unique_ptr<devserver::DevServer> devServer_;
    std::string serverAddress_;
    std::unique_ptr<eng::Engine> engine_;
    std::vector<Milestone> milestones_;
    bool booted_ = false;
};

} // namespace app
