#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"

namespace app_test {

// A port free on the loopback address now, for a server started with it next.
int FreeLoopbackPort();

// Waits on real time until the process's output holds the text.
bool OutputShows(const ClientProcess& process, const std::string& text, std::chrono::seconds bound);

// The JSON of a --report file; a discarded value when it does not read.
nlohmann::json ReadReport(const std::filesystem::path& file);
bool ReachedMilestone(const nlohmann::json& report, const std::string& milestone);

// The lines of a text holding the fragment.
std::vector<std::string> LinesHolding(const std::string& text, const std::string& fragment);

// A standalone devserver and, unless told otherwise, a room server on loopback, shared by the runs of a test as
// players' clients share them: the devserver names the room server (its port picked first), the room server asks
// the devserver about its members. Both run on the checkout's resources, the shipped tables.
class SharedServers {
public:
    struct Options {
        // The room server the devserver names: empty for a room server of its own, "none" for none at all.
        std::string roomServer;
        // The key the devserver asks of a room server's requests, and its own room server is handed; empty: the
        // tests' key.
        std::string roomKey;
    };
    bool Start(const std::filesystem::path& folder, Options options);
    bool Start(const std::filesystem::path& folder) { return Start(folder, Options{}); }
    ~SharedServers();

    const std::string& GameServer() const { return gameServer_; }
    const std::string& RoomServer() const { return roomServer_; }
    std::string DevserverLog() const;
    std::string RoomLog() const { return room_.Output(); }

private:
    ClientProcess devserver_;
    ClientProcess room_;
    std::filesystem::path devserverLog_;
    std::string gameServer_;
    std::string roomServer_;
    bool ownRoom_ = false;
};

// A game-client run of a test started in the background, its log in a file of its own and only its result lines
// on standard output.
struct BackgroundClient {
    ClientProcess process;
    std::filesystem::path log;
    std::filesystem::path report;
    // Starts game-client with the arguments plus --log-file and --report under `folder` named by `name`.
    bool Start(const std::filesystem::path& folder, const std::string& name, std::vector<std::string> arguments);
    // The exit code once it ended within the bound, else -1 (it is then killed).
    int Wait(std::chrono::seconds bound);
    std::string Stdout() const { return process.Output(); }
    std::string Log() const;
    // What a failed expectation shows: standard output, then the log.
    std::string Describe() const { return "stdout:\n" + Stdout() + "\nlog:\n" + Log(); }
};

} // namespace app_test
