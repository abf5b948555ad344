#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode) {
    AppOptions o;
    CLI::App cli{"game-client: the headless game client"};
    cli.add_option("--server", o.server, "Game-server address (default: start the embedded local servers)");
    cli.add_option("--patch-server", o.patchServer, "Patch-list address (default: the game server's)");
    cli.add_option("--patches", o.patches, "Folder of patch files the embedded local server offers (default: none)");
    cli.add_option("--servers", o.servers, "Game servers in the embedded local server's list: 1 or 3 (default 1)")
        ->check(CLI::IsMember({1, 3}));
    cli.add_option("--data", o.dataDir, "Persistent data folder");
    cli.add_option("--streaming", o.streamingDir, "Packaged (streaming) files folder");
    cli.add_option("--resources", o.resourcesDir, "Built-in resources folder");
    cli.add_option("--until", o.until, "Exit 0 once this point is reached")
        ->check(CLI::IsMember({"boot", "ready", "lobby", "home", "result"}));
    cli.add_option("--timeout", o.timeoutSeconds, "Give up with a non-zero exit after this many seconds")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--answer", o.answer, "How a headless run answers Yes/No boxes")
        ->check(CLI::IsMember({"yes", "no"}));
    cli.add_option("--name", o.name, "The name a headless run enters for a new account");
    cli.add_flag("--fast", o.fast,
                 "Step game time one frame (1/60 s) at a time without waiting for the wall clock (at most 50 "
                 "times its pace); network time-outs and --timeout stay on the wall clock");
    cli.add_flag("--developer", o.developer, "A development run: the developer keys of a battle act (default: off)");
    cli.add_flag("--auto-fight", o.autoFight, "The main player fights automatically in every battle");
    cli.add_option("--seed", o.seed, "Seed of the shared random source (with --fast a run replays)");
    auto* record = cli.add_option("--record", o.record,
                                  "Write what the run consumed and its battle frame by frame to FILE (implies --fast)");
    cli.add_option("--replay", o.replay,
                   "Fight the battle recorded in FILE again without servers and stop at the first frame that "
                   "differs (implies --fast)")
        ->excludes(record);
    cli.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help is a normal exit; any other parse error is a usage error (1).
        exitCode = cli.exit(e) == 0 ? 0 : 1;
        return std::nullopt;
    }
    exitCode = 0;
    return o;
}

} // namespace app
