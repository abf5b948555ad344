// The room server as a process: serves members until interrupted.
//
// Exit codes: the project's table (eng::CommandLine): 0 done, 1 a usage error (no game server or no key given) or
// an unusable resources folder, 3 refused (the port cannot be bound).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/CommandLine.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/LogSink.h"
#include "net/json/JsonSerializer.h"
#include "room/RoomServer.h"
#include "room/RoomTables.h"

int main(int argc, char** argv) {
    CLI::App app{"room: the room server", "room"};
    room::RoomServerOptions options;
    std::string logLevel = "info";
    app.add_option("--host", options.host, "Address to serve on (default 127.0.0.1)")->type_name("ADDRESS");
    app.add_option("--port", options.port, "Port; 0 picks a free one and prints it (default 0)")
        ->type_name("N")
        ->check(CLI::Range(0, 65535));
    app.add_option("--game-server", options.gameServerAddress,
                   "The game server (host:port) that checks members and takes the room reports")
        ->type_name("ADDRESS")
        ->required();
    app.add_option("--resources", options.resourcesFolder,
                   "Resources folder: the design tables, the short-key table and the settings (default: the engine's)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--key", options.settings.roomServerKey,
                   "The room server's key at the game server, the game server's own room key (required)")
        ->type_name("TEXT")
        ->required();
    app.add_option("--seed", options.seed, "Seed of the server's own draws (default 1)")->type_name("N");
    app.add_option("--shards", options.shards,
                   "Loop threads, each with its own links and rooms (default: the cores, at most 8)")
        ->type_name("N")
        ->check(CLI::Range(0, 64));
    app.add_option("--flush-ms", options.flushIntervalMs,
                   "Least milliseconds between two writes of a member's queue; 0 writes every loop turn (default " +
                       std::to_string(room::RoomServerOptions::kDefaultFlushIntervalMs) + ")")
        ->type_name("N")
        ->check(CLI::Range(0, 1000));
    std::string sendRing;
    app.add_option("--send-ring", sendRing,
                   "on: a loop turn's writes go to the kernel in one call; off: a send a link (default: the settings "
                   "file's SendRing)")
        ->check(CLI::IsMember({"on", "off"}));
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error or off (default info)")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    eng::CommandLine::Prepare(app, [&options] {
        return eng::CommandLine::VersionText("room", options.resourcesFolder.empty() ? eng::Folders::Resources()
                                                                                     : options.resourcesFolder);
    });
    if (auto code = eng::CommandLine::Parse(app, argc, argv)) return *code;
    eng::log::SetLevel(logLevel);

    const std::string resources = options.resourcesFolder.empty() ? eng::Folders::Resources() : options.resourcesFolder;
    // The key is no setting of the resources' file, which every client holds.
    const std::string key = options.settings.roomServerKey;
    options.settings = room::RoomSettings::Load(resources);
    options.settings.roomServerKey = key;
    if (!sendRing.empty()) options.settings.sendRing = sendRing == "on";
    if (room::RoomTables::Load(resources) == 0) {
        eng::log::Error("room: no design tables in {}", resources);
        return eng::CommandLine::Usage;
    }
    // The clients' short keys, for the fighter data of the spawn announcements.
    if (std::ifstream keys(resources + "/StaticData/JsonKey.txt", std::ios::binary); keys) {
        std::ostringstream text;
        text << keys.rdbuf();
        Game::JsonSerializer::ReadMatchString(text.str());
    }

    room::RoomServer server(std::move(options));
    if (!server.Start()) return eng::CommandLine::Refused;
    // Caught before the address goes out: whoever reads it may ask the server to stop at once.
    eng::CommandLine::CatchStopSignals();
    std::printf("%s\n", server.Address().c_str());
    std::fflush(stdout);
    eng::CommandLine::WaitForStopSignal();
    server.Stop();
    eng::log::Flush();
    return eng::CommandLine::Done;
}
