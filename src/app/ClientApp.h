#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace eng {
class Engine;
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

    int Run();

    // A named point of the run ("boot", "ready", "lobby") and how to tell it was reached.
    struct Milestone {
        std::string name;
        std::function<bool()> reached;
    };

private:
    void Boot();
    bool Reached(const std::string& name) const;

    AppOptions options_;
    std::unique_ptr<eng::Engine> engine_;
    std::vector<Milestone> milestones_;
    bool booted_ = false;
};

} // namespace app
