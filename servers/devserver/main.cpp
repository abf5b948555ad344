// The development game server as a process: serves on 127.0.0.1 until interrupted.
//
// Exit codes: the project's table (eng::CommandLine): 0 done, 1 a usage error or an unusable folder or file (a
// resources folder without the required tables, a refused store file, a log file that cannot be opened), 2 a
// time-out, 3 refused, stopped or unreachable (the port cannot be bound).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/DevTables.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/LogSink.h"

namespace {

using eng::CommandLine;

// The resources folder the options name, or the engine's.
std::string ResourcesOf(const devserver::DevServerOptions& options) {
    return options.resourcesFolder.empty() ? eng::Folders::Resources() : options.resourcesFolder;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"devserver: the local development game server (loopback only)", "devserver"};
    devserver::DevServerOptions options;
    options.storeProblem = devserver::DevServerOptions::StoreProblem::Refuse;
    std::string logLevel = "info";
    std::string logFile;
    app.add_option("--port", options.port, "Port on 127.0.0.1; 0 picks a free one and prints it (default 0)")
        ->type_name("N")
        ->check(CLI::Range(0, 65535));
    app.add_option("--seed", options.seed, "Seed of the session ids and the server's draws (default 1)")
        ->type_name("N");
    app.add_option("--resources", options.resourcesFolder,
                   "Resources folder: the design tables, the short-key table and the version text (default: the "
                   "engine's resources folder)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--store", options.storeFile,
                   "Keep the accounts in this SQLite file, loaded at start (default: in memory, a fresh store)")
        ->type_name("FILE");
    app.add_option("--patches", options.patchFolder,
                   "Serve the patch files of this folder and list the demo patch chain (default: no patches)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--servers", options.serverCount, "Game servers in the demo server list: 1 or 3 (default 1)")
        ->check(CLI::IsMember({1, 3}));
    app.add_option(
           "--room-key", options.roomServerKey,
           "The key the room server's requests must carry, the room server's own --key (default: none; the room "
           "server's routes answer nobody)")
        ->type_name("TEXT");
    std::string roomServer;
    app.add_option("--room-server", roomServer,
                   "The room server (host:port) the room routes send players to (default: none; rooms cannot be "
                   "played)")
        ->type_name("ADDRESS");
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error or off (default info)")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    app.add_option("--log-file", logFile, "Write the log to this file instead of standard error")->type_name("PATH");
    // Last, so that its text sees a resources folder given before it.
    CommandLine::Prepare(app, [&options] { return CommandLine::VersionText("devserver", ResourcesOf(options)); });
    if (auto code = CommandLine::Parse(app, argc, argv)) return *code;

    if (!logFile.empty()) {
        std::string why;
        if (!eng::log::SetFile(logFile, &why)) {
            std::fprintf(stderr, "devserver: the log file %s cannot be opened: %s\n", logFile.c_str(), why.c_str());
            return CommandLine::Usage;
        }
    }
    eng::log::SetLevel(logLevel);
    const std::string resources = ResourcesOf(options);
    if (const auto missing = devserver::DevTables::MissingIn(resources); !missing.empty()) {
        std::string names;
        for (const auto& name : missing)
            names += (names.empty() ? "" : ", ") + name;
        eng::log::Error("devserver: the resources folder {} lacks the design tables {}", resources, names);
        return CommandLine::Usage;
    }
    const int tables = devserver::DevTables::Load(resources);
    eng::log::Info("devserver: loaded {} design tables from {}/StaticData, content version {}", tables, resources,
                   CommandLine::VersionIn(resources).value_or("unknown"));

    devserver::DevServer server(options);
    if (!server.Start())
        return server.Failure() == devserver::DevServer::StartFailure::Store ? CommandLine::Usage
                                                                             : CommandLine::Refused;
    if (!roomServer.empty()) server.SetRoomServerAddress(roomServer);
    // The chosen port on stdout, for scripts that start the server with --port 0.
    // Caught before the address goes out: whoever reads it may ask the server to stop at once.
    CommandLine::CatchStopSignals();
    std::printf("%s\n", server.Address().c_str());
    std::fflush(stdout);
    CommandLine::WaitForStopSignal();
    server.Stop();
    eng::log::Flush();
    return CommandLine::Done;
}
