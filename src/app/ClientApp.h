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
#include "app/BattleRun.h"
#include "app/FastPace.h"
#include "app/HeadlessScreens.h"
#include "app/RoomRoad.h"
#include "app/StageRoad.h"
#include "core/ClientServices.h"
#include "engine/core/Ref.h"
#include "engine/storage/StoredSettings.h"
#include "stage/BattleEvents.h"

namespace eng {
class Engine;
class SteppedClock;
} // namespace eng
namespace devserver {
class DevServer;
}
namespace room {
class RoomServer;
}
namespace Game {
class BattleStageControl;
class WWWManager;
} // namespace Game

namespace app {

// The headless client process: sets the folders, boots the engine on the real clock (or, with --fast, on a
// clock stepped one frame at a time), builds the client's services, loads the first scene and runs frames until
// the asked point is reached and the requests still on their way are answered, the client asks to quit, or the
// time-out passes.
//
// game-client calls Run. A test that boots the client in-process calls Start and then Step (or Frame) itself,
// on the clock the options choose, and reads the engine, the services and the local server between frames.
// One ClientApp per process at a time: the engine, the folders and the settings it sets are process-wide. A run
// starts from its own folders: it reads their settings assets afresh and keeps its stored settings in the data
// folder's "settings.db".
class ClientApp {
public:
    // Exit codes of game-client (eng::CommandLine's table): the point was reached and what was sent was answered;
    // a usage error or a folder or record that cannot be used; the time-out passed; the client asked to quit, the
    // run was refused (a stage end, an answer), interrupted, could not reach its game server, or replayed a record
    // and differed from it.
    enum ExitCode { kReached = 0, kUsage = 1, kTimedOut = 2, kClientQuit = 3, kRefused = 3 };

    explicit ClientApp(AppOptions options);
    ~ClientApp();
    ClientApp(const ClientApp&) = delete;
    ClientApp& operator=(const ClientApp&) = delete;

    // Runs the client to its end and returns the exit code; every background worker has ended when it returns.
    int Run();

    // Sets the log's file and the folders and checks them (a folder that cannot be used ends the run with kUsage
    // before anything starts), starts the in-process devserver when no --server was given, makes the engine,
    // builds the services (Boot) and starts loading the first scene. Once only.
    void Start();
    // Runs one frame and the checks after it; the exit code once the run has ended (the frame is then not run).
    std::optional<int> Frame();
    // Frame, then waits on the wall clock as Run does: to the frame rate, or with --fast for the network and the
    // pace (PaceRule).
    std::optional<int> Step();
    // Stops and joins every background worker (Run does it at its end; the destructor too).
    void Stop();

    // The game-server address (host and port): --server, or the in-process devserver's loopback address.
    const std::string& ServerAddress() const { return serverAddress_; }
    // The in-process devserver; null with --server.
    devserver::DevServer* LocalServer() const { return devServer_.get(); }
    // The in-process room server, or none (--server or --room named one, or it could not start).
    room::RoomServer* LocalRoomServer() const { return roomServer_.get(); }
    eng::Engine* Engine() const { return engine_.get(); }
    // The client's services; null before Start.
    Game::ClientServices* Services() const { return services_.get(); }
    // Whether a milestone ("boot", "ready", "lobby", "home", "result") has been reached.
    bool Reached(const std::string& name) const;
    // With --record, what has been recorded so far; with --replay, the record replayed; else null.
    const BattleRecord* Record() const { return battle_ ? &battle_->Record() : nullptr; }

    // A named point of the run ("boot", "ready", "lobby"), how to tell it was reached, and the wall time at
    // which it was first seen.
    struct Milestone {
        std::string name;
        std::function<bool()> reached;
        std::optional<double> seenAfter;
    };

private:
    using WallClock = std::chrono::steady_clock;

    // The composition root: has every folder install its own services on the run's set.
    void Boot();
    // Starts the in-process devserver when no --server was given; false when it cannot listen.
    bool StartLocalServer();
    // On the embedded servers: starts the in-process room server when no --room was given, and has the local game
    // server list the room server in use.
    void StartRoomServer();
    // Sets the log file and checks the folders; the error line when the run cannot start.
    std::string Prepare();
    // The line that says what the run is: the version, the server, the point, the time-out, the seed.
    std::string StartLine() const;
    // Logs the wall time to each milestone the first time it is reached.
    void NoteMilestones(double elapsed);
    // A run with --until: kRefused once the game server has failed every request for --server-wait seconds.
    std::optional<int> CheckServerReached(double elapsed);
    // Frame's work: the frame (unless it is held) and the checks after it; the exit code once the run ends.
    std::optional<int> RunFrame();
    // Runs one frame: on the real clock's delta, or with --fast one 1/60 s step.
    void StepFrame();
    // With --fast: waits a little for the replies and background work on their way; true while the next frame
    // must wait for them.
    bool HoldFrame();
    // A run asked for "home" or "result" that entered a stage it cannot fight (no --auto-fight): stopped at once.
    void CheckMilestoneReachable();
    // The error line of a time-out: the milestone waited for, the screen on top and the last request.
    std::string TimeOutLine(double elapsed) const;
    // With --report: the run's result and milestones as JSON; a file that cannot be written is logged.
    void WriteReport(int exitCode) const;
    // The end of every run: the result line of the last stage end, if any, and the report; returns the code.
    int Conclude(int code);
    // A room run's outcome once it has one: its end sequence ran, or the run stopped on its way.
    std::optional<RoomOutcome> RoomEnd() const;
    // A seeded run seeds the random source again when a battle stage is entered.
    void SeedAtStageEntry();
    // Waits before the next frame: to the frame rate on the real clock; with --fast for the network and to the
    // pace of PaceRule.
    void Pace(WallClock::time_point frameStart);
    // How far a stepped run's game time may run ahead of the wall clock: the speed limit and the burst.
    FastPace::Rule PaceRule() const;
    // The game-server transport, once the client has made it.
    Game::WWWManager* Transport() const;
    // Game-server requests not yet answered plus other web requests in flight.
    std::size_t RequestsOutstanding() const;
    std::uint64_t RequestsAnswered() const;
    double ElapsedSeconds() const;

    AppOptions options_;
    std::unique_ptr<devserver::DevServer> devServer_;
    std::unique_ptr<room::RoomServer> roomServer_; // the embedded room server, unless --room names one
    std::string serverAddress_;
    // The key the embedded game server and room server share, drawn anew each run; no file holds it.
    std::string roomKey_;
    std::unique_ptr<eng::Engine> engine_;
    eng::SteppedClock* steppedClock_ = nullptr; // owned by engine_; set with --fast
    std::unique_ptr<Game::ClientServices> services_;
    std::unique_ptr<Game::ClientServices::Scope> servicesScope_;
    // The run's stored settings: the file in its data folder, what StoredSettings::Instance() reads while it runs.
    std::unique_ptr<eng::StoredSettings::Scope> storedSettings_;
    // The record or replay of the run (--record, --replay), or null.
    std::unique_ptr<BattleRun> battle_;
    // The local server answers on the run's stepped dates.
    bool devClockSet_ = false;
    // The battle in play, as the battle's start and end tell it.
    std::shared_ptr<Game::BattleHold> battleInPlay_ = Game::BattleEvents::NewHold();
    // The last battle stage entered, at whose entry a seeded run seeded the random source again.
    eng::Ref<Game::BattleStageControl> seededStage_;
    // With --fast: the last step ran no frame, waiting for the network or a worker; since when it has waited.
    bool held_ = false;
    std::optional<WallClock::time_point> heldSince_;
    bool holdWarned_ = false;
    FastPace pace_;
    mutable eng::Ref<Game::WWWManager> transport_;
    std::vector<Milestone> milestones_;
    // The answers of the screens at a stage's end (victory, defeat, revive, rewards, level-up, story end).
    HeadlessScreens screens_;
    // With --stage: the road to the stage from the lobby, and how many stage ends had been answered when it entered
    // the stage (the stage's own end is the next one).
    std::unique_ptr<StageRoad> stageRoad_;
    std::unique_ptr<RoomRoad> roomRoad_;
    std::optional<std::uint64_t> endsAtStageEntry_;
    bool started_ = false;
    bool logFileSet_ = false;
    bool booted_ = false;
    std::optional<int> ended_;
    // Once the point asked for is reached, the run goes on until what was sent has been answered.
    std::optional<double> drainFrom_;
    std::uint64_t answeredBefore_ = 0;
    // The game server's reach: the answers and transport failures seen so far, and since when every request has
    // failed (none while it answers).
    std::uint64_t answersSeen_ = 0;
    std::uint64_t failuresSeen_ = 0;
    std::optional<double> unreachedSince_;
    std::uint64_t seed_ = 0;
    WallClock::time_point created_;
    WallClock::time_point lastFrame_{};
};

} // namespace app
