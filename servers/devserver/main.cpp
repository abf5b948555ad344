// The development game server as a process: serves on 127.0.0.1 until interrupted.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "devserver/DevServer.h"
#include "engine/base/Log.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) {
    g_stop = true;
}
} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Local development game server (loopback only)"};
    devserver::DevServerOptions options;
    std::string logLevel = "info";
    app.add_option("--port", options.port, "port on 127.0.0.1; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--seed", options.seed, "seed of the session ids");
    app.add_option("--resources", options.resourcesFolder, "resources folder (short-key table, version text)");
    app.add_option("--patches", options.patchFolder,
                   "serve the patch files of this folder and list the demo patch chain (default: no patches)");
    app.add_option("--servers", options.serverCount, "the demo server list: 1 or 3 game servers")
        ->check(CLI::IsMember({1, 3}));
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error or off");
    CLI11_PARSE(app, argc, argv);
    eng::log::SetLevel(logLevel);

    devserver::DevServer server(options);
    if (!server.Start()) return 1;
    // The chosen port on stdout, for scripts that start the server with --port 0.
    std::printf("%s\n", server.Address().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
