// The development game server as a process: serves on 127.0.0.1 until interrupted.
//
// Exit codes, as for every executable of the project: 0 done, 1 a usage error or an unusable folder or file (a
// resources folder without the required tables, a refused store file), 2 a time-out, 3 refused, stopped or
// unreachable (the port cannot be bound).
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/DevTables.h"
#include "devserver_build.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"

namespace {

constexpr int kDone = 0;
constexpr int kUsage = 1;
constexpr int kRefused = 3;

std::atomic<bool> g_stop{false};
void OnSignal(int) {
    g_stop = true;
}

constexpr const char* kExitCodes = "Exit codes: 0 done, 1 usage error or unusable folder or file, 2 time-out, "
                                   "3 refused, stopped or unreachable (the port cannot be bound).";

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Local development game server (loopback only)"};
    app.footer(kExitCodes);
    devserver::DevServerOptions options;
    options.storeProblem = devserver::DevServerOptions::StoreProblem::Refuse;
    std::string logLevel = "info";
    bool version = false;
    app.add_option("--port", options.port, "port on 127.0.0.1; 0 picks a free one and prints it (default: 0)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--seed", options.seed, "seed of the session ids and the server's draws (default: 1)");
    app.add_option("--resources", options.resourcesFolder,
                   "resources folder: the design tables, the short-key table and the version text (default: the "
                   "engine's resources folder)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--store", options.storeFile,
                   "keep the accounts in this SQLite file, loaded at start (default: in memory, a fresh store)");
    app.add_option("--patches", options.patchFolder,
                   "serve the patch files of this folder and list the demo patch chain (default: no patches)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--servers", options.serverCount, "the demo server list: 1 or 3 game servers (default: 1)")
        ->check(CLI::IsMember({1, 3}));
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error or off (default: info)")
        ->check(CLI::IsMember(std::vector<std::string>{"trace", "debug", "info", "warn", "warning", "error", "off"},
                              CLI::ignore_case));
    app.add_flag("--version", version, "print the project and content versions and the commit, and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help is not an error; every parse failure is a usage error, whatever the parser's own code.
        return app.exit(error) == 0 ? kDone : kUsage;
    }
    eng::log::SetLevel(logLevel);
    const std::string resources = options.resourcesFolder.empty() ? eng::Folders::Resources() : options.resourcesFolder;
    if (version) {
        const auto content = devserver::DevServer::ContentVersion(resources);
        std::printf("devserver %s\ncontent %s (%s)\ncommit %s\n", DEVSERVER_PROJECT_VERSION,
                    content ? content->c_str() : "unknown", resources.c_str(), DEVSERVER_COMMIT);
        return kDone;
    }

    if (const auto missing = devserver::DevTables::MissingIn(resources); !missing.empty()) {
        std::string names;
        for (const auto& name : missing)
            names += (names.empty() ? "" : ", ") + name;
        eng::log::Error("devserver: the resources folder {} lacks the design tables {}", resources, names);
        return kUsage;
    }
    const int tables = devserver::DevTables::Load(resources);
    eng::log::Info("devserver: loaded {} design tables from {}/StaticData, content version {}", tables, resources,
                   devserver::DevServer::ContentVersion(resources).value_or("unknown"));

    devserver::DevServer server(options);
    if (!server.Start()) return server.Failure() == devserver::DevServer::StartFailure::Store ? kUsage : kRefused;
    // The chosen port on stdout, for scripts that start the server with --port 0.
    std::printf("%s\n", server.Address().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return kDone;
}
