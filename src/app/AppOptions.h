#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The command line of game-client.
struct AppOptions {
    std::string server;      // game-server address; empty: start the embedded local servers
    std::string patchServer; // patch-file address, fixed for the run; empty: the one the game server's list names
    std::string patches;     // folder of demo patch files the embedded server offers; empty: none
    std::string room;        // room-server address; empty: start the embedded room server
    int servers = 1;         // the embedded server's demo server list: 1 or 3 game servers
    std::string dataDir;     // persistent data folder
    std::string streamingDir;
    std::string resourcesDir;
    std::string until; // "boot", "ready", "lobby", "home", "result" or "room-result": exit 0 once reached; empty: run
                       // until quit
    double timeoutSeconds = 0; // give up (exit 2) after this long; 0: never (the option takes only more than 0)
    // A run with --until gives up (exit 3) on a game server it has not reached for this long.
    double serverWaitSeconds = 30;
    std::string answer = "yes"; // how a headless run answers Yes/No boxes
    std::string name = "Hero";  // the name a headless run enters for a new account
    std::string logLevel = "info";
    std::string logFile; // the log goes to this file instead of standard error; empty: standard error
    // Game time moves one frame (1/60 s) per step without waiting for the wall clock (at most 50 times as far as
    // it plus a burst, ClientApp::PaceRule); network time-outs and --timeout stay on the wall clock.
    bool fast = false;
    // A development run: the developer keys of a battle act (eng::DevelopmentRun).
    bool developer = false;
    // The main player fights automatically in every battle of the run, whatever the account's stored choice.
    bool autoFight = false;
    // Seeds the shared random source at the start of the run and again at the stage entry; none: a seed is drawn
    // (and logged).
    std::optional<std::uint64_t> seed;
    // Writes what the run consumed and how its battle went to this file (BattleRecorder); implies fast.
    std::string record;
    // A stage to play from the lobby: its id (a SCENE row); empty: none. Needs --auto-fight; the run stops at
    // "result" unless --until home asks it to go on to the lobby.
    std::string stage;
    // "create" or "join": play a co-operative room from the lobby (--room-play); empty: none.
    std::string roomPlay;
    // With --room-play create: the members the room starts with, this one included (1: the room box's AI members
    // join it); none: 1 on the embedded servers, 2 with --server.
    std::optional<int> roomMembers;
    // Writes the run's result and milestones as JSON to this file at its end; empty: none.
    std::string report;
    // Fights the battle of this record again without servers and compares it frame by frame (BattleReplayer);
    // implies fast and takes the record's seed and options.
    std::string replay;
};

// Parses argv; returns none after printing help, the version or an error (exitCode then says how to exit:
// eng::CommandLine's table).
std::optional<AppOptions> ParseOptions(int argc, const char* const* argv, int& exitCode);

// The --version text: the project, the commit, the built-in content version of the resources folder and the
// patched version of the data folder, as the options (or the environment and the defaults) name them.
std::string VersionText(const AppOptions& options);

} // namespace app
