/*
 * Turns the command line into an AppOptions value, or into an exit code when the program should
 * stop at once. Each address, number, id or choice is checked by itself as it is parsed, and a
 * callback then refuses options that do not go together. Only after both have passed are the
 * numeric texts converted and the missing stop points filled in. The check functions share one
 * convention: an empty string accepts the value, and any other string is the error shown to the
 * user.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/base/CommandLine.h"
#include "engine/base/Folders.h"

namespace app {

namespace {

// The longest --timeout and --server-wait: a week.
constexpr double kMostSeconds = 7 * 24 * 3600;

// "host", "host:port", optionally after "http://" or "https://"; a host of letters, digits, '.' and '-' or a
// bracketed IPv6 address; a port from 1 to 65535. No path: the request path is the client's own.
std::string CheckAddress(const std::string& address) {
    std::string_view rest = address;
    for (std::string_view scheme : {"http://", "https://"})
        if (rest.substr(0, scheme.size()) == scheme) rest.remove_prefix(scheme.size());
    if (rest.find("://") != std::string_view::npos) return "the address may start with http:// or https:// only";
    std::string_view host = rest;
    std::string_view port;
    // Brackets are handled first because an IPv6 address is itself full of colons. "[::1]:8088"
    // gives the host "[::1]", brackets included, and the port "8088".
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        if (close == std::string_view::npos) return "an IPv6 host needs its closing ']'";
        host = rest.substr(0, close + 1);
        port = rest.substr(close + 1);
        if (!port.empty() && port.front() != ':') return "only a port may follow the host";
        if (!port.empty()) port.remove_prefix(1);
    } else if (const auto colon = rest.rfind(':'); colon != std::string_view::npos) {
        // The split is at the last colon, so "a:b:80" leaves the host "a:b", which the character
        // test below refuses for its colon.
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
        if (port.empty()) return "the port after ':' is missing";
    }
    if (host.empty()) return "the host is missing (host:port, for example 127.0.0.1:8088)";
    if (host.front() != '[') {
        for (const char c : host) {
            const bool ok =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
            if (!ok) return "the host may hold only letters, digits, '.' and '-' (host:port, no path)";
        }
    }
    // The comparison of lengths catches a colon with nothing after it: in "[::1]:" the port is
    // empty, but the text has 6 characters and the host 5, so the port is still parsed and
    // refused. An address without a port has equal lengths and skips this.
    if (!port.empty() || rest.size() > host.size()) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The parse must also reach the end of the text, or "80a" would pass as 80. A number too
        // large for the type comes back as an error, and 70000, which does fit, fails the range.
        if (error != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
            return "the port must be a whole number from 1 to 65535";
    }
    return {};
}

// A number of seconds above 0 and at most `most`.
std::string CheckSeconds(const std::string& text, double most) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The conversion stops at the first character it cannot use, so "30s" ends after two of its
    // three characters and is refused, while "1.5" and "1e3" are read to the end.
    const bool whole = !text.empty() && end == text.c_str() + text.size();
    // The finite test is needed for "nan", which strtod accepts: every comparison with it is
    // false, so neither limit would refuse it.
    if (!whole || !std::isfinite(value) || value <= 0 || value > most)
        return "must be a number of seconds above 0 and at most " + std::to_string(static_cast<long long>(most));
    return {};
}

// A whole number from 0 to 2^64 - 1, in decimal digits only (no sign).
std::string CheckSeed(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The empty test comes first, because the next ones read the first character. One above the
    // largest value, 18446744073709551616, sets the error instead of wrapping round to 0.
    if (text.empty() || text.front() < '0' || text.front() > '9' || error != std::errc() ||
        end != text.data() + text.size())
        return "must be a whole number from 0 to 18446744073709551615";
    return {};
}

// A stage id: 1 to 40 letters, digits, "_" or "-".
std::string CheckStageId(const std::string& text) {
    const bool fits = !text.empty() && text.size() <= 40 && std::all_of(text.begin(), text.end(), [](char c) {
        // The cast matters where char is signed: a byte above 127 would be negative, and isalnum
        // is undefined for such values.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    return fits ? std::string() : "must be a stage id: 1 to 40 letters, digits, \"_\" or \"-\"";
}

// A CLI11 check from one of the above (the option's type name says what it takes).
CLI::Validator Check(std::function<std::string(const std::string&)> check) {
    // CLI11 treats an empty result as a pass and any other text as the error to report. The
    // validator owns the moved function, so a temporary lambda may be given. The second argument
    // is an empty description, which adds nothing to the help text.
    return CLI::Validator([check = std::move(check)](std::string& value) { return check(value); }, "");
}

// The data folder the options (or the environment, or the default) name, not made.
std::string DataFolder(const AppOptions& options) {
    // An empty option means it was not given, and the default location is used. A folder that was
    // given goes through the platform's name correction first.
    if (options.dataDir.empty()) return eng::Folders::PersistentDataLocation();
    return eng::Folders::FixPlatformFolderName(options.dataDir);
}

} // namespace

std::string VersionText(const AppOptions& options) {
    // The options are read when the text is asked for, so folders given on the same command line
    // decide which resources and which patch version are reported.
    const std::string resources = options.resourcesDir.empty() ? eng::Folders::Resources() : options.resourcesDir;
    const std::string data = DataFolder(options);
    const auto patch = eng::CommandLine::VersionIn(data);
    return eng::CommandLine::VersionText("game-client", resources) + "\npatch " + (patch ? *patch : "none") + " (" +
           data + ")";
}

std::optional<AppOptions> ParseOptions(int argc, const char* const* argv, int& exitCode) {
    AppOptions o;
    // These three stay text until parsing is over. The checks then see exactly what was typed, and
    // an empty string afterwards means that the option was not given.
    std::string timeout;
    std::string serverWait;
    std::string seed;
    CLI::App cli{"game-client: the headless game client", "game-client"};
    // The pointers kept from here on belong to the parser. The callback below uses them to ask
    // whether an option was given and to name it in messages, which is valid because parsing
    // finishes inside this function.
    auto* server = cli.add_option("--server", o.server,
                                  "Game-server address, host:port or http://host:port (default: start the embedded "
                                  "local servers)")
                       ->type_name("ADDRESS")
                       ->check(Check(CheckAddress));
    cli.add_option("--patch-server", o.patchServer,
                   "Patch-file address, used instead of the one the game server's patch list names (default: that "
                   "one)")
        ->type_name("ADDRESS")
        ->check(Check(CheckAddress));
    auto* room = cli.add_option("--room", o.room,
                                "Room-server address, host:port, the embedded local server names for rooms "
                                "(default: start the embedded room server; refused beside --server)")
                     ->type_name("ADDRESS")
                     ->check(Check(CheckAddress));
    auto* patches =
        cli.add_option("--patches", o.patches, "Folder of patch files the embedded local server offers (default: none)")
            ->type_name("DIR");
    auto* servers = cli.add_option("--servers", o.servers, "Game servers in the embedded local server's list: 1 or 3")
                        ->check(CLI::IsMember({1, 3}));
    cli.add_option("--data", o.dataDir, "Persistent data folder (default: $XDG_DATA_HOME/game-client)")
        ->type_name("DIR");
    cli.add_option("--streaming", o.streamingDir,
                   "Packaged (streaming) files folder (default: streaming/ beside the "
                   "executable)")
        ->type_name("DIR");
    cli.add_option("--resources", o.resourcesDir, "Built-in resources folder (default: the checkout's resources/)")
        ->type_name("DIR");
    cli.add_option("--until", o.until, "Run to this point, wait for the requests on their way, and exit 0")
        ->check(CLI::IsMember({"boot", "ready", "lobby", "home", "result", "room-result"}));
    cli.add_option("--timeout", timeout, "Give up after this many seconds of wall time (exit 2; default: never)")
        ->type_name("SECONDS")
        ->check(Check([](const std::string& t) { return CheckSeconds(t, kMostSeconds); }));
    cli.add_option("--server-wait", serverWait,
                   "With --until: give up (exit 3) on a game server that cannot be reached for this many seconds "
                   "(default 30)")
        ->type_name("SECONDS")
        ->check(Check([](const std::string& t) { return CheckSeconds(t, kMostSeconds); }));
    cli.add_option("--answer", o.answer, "How a headless run answers Yes/No boxes (default yes)")
        ->check(CLI::IsMember({"yes", "no"}));
    cli.add_option("--name", o.name, "The name a headless run enters for a new account (default Hero)")
        ->type_name("NAME");
    cli.add_flag("--fast", o.fast,
                 "Step game time one frame (1/60 s) at a time without waiting for the wall clock (at most 50 "
                 "times as far as it plus 120 s); network time-outs and --timeout stay on the wall clock");
    cli.add_flag("--developer", o.developer, "A development run: the developer keys of a battle act (default: off)");
    cli.add_flag("--auto-fight", o.autoFight, "The main player fights automatically in every battle");
    cli.add_option("--seed", seed,
                   "Seed of the shared random source, 0 to 18446744073709551615, at the start and again at the "
                   "stage entry (with --fast a run replays; default: drawn, and logged)")
        ->type_name("N")
        ->check(Check(CheckSeed));
    auto* record = cli.add_option("--record", o.record,
                                  "Write what the run consumed and its battle frame by frame to this file (implies "
                                  "--fast)")
                       ->type_name("FILE");
    auto* replay = cli.add_option("--replay", o.replay,
                                  "Fight the battle recorded in this file again without servers and stop at the "
                                  "first frame that differs (exit 3; implies --fast and takes the record's seed, "
                                  "server address and headless options)")
                       ->type_name("FILE");
    auto* stage = cli.add_option("--stage", o.stage,
                                 "Play this stage from the lobby (a new account clears the first stage before) with "
                                 "--auto-fight and stop at \"result\" (or at \"home\" with --until home)")
                      ->type_name("ID")
                      ->check(Check(CheckStageId));
    auto* roomPlay = cli.add_option("--room-play", o.roomPlay,
                                    "From the lobby create a co-operative room and start it once the other members "
                                    "are ready (create), or join the room the room list shows (join); with "
                                    "--auto-fight, stop at \"room-result\"")
                         ->check(CLI::IsMember({"create", "join"}));
    // No default is filled in here, since it depends on which servers are used. The count of the
    // option, not its value, tells whether the user chose a number.
    auto* roomMembers =
        cli.add_option("--room-members", o.roomMembers,
                       "With --room-play create: start once this many members (1 to 4, this one included) are in the "
                       "room and ready; 1 calls AI members once the room box offers them (default: 1 on the "
                       "embedded servers, 2 with --server)")
            ->type_name("N")
            ->check(CLI::Range(1, 4));
    cli.add_option("--report", o.report,
                   "At the end of the run write its result and each milestone with its time to this file as JSON")
        ->type_name("FILE");
    cli.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off (default info)")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    cli.add_option("--log-file", o.logFile, "Write the log to this file instead of standard error")->type_name("PATH");
    // The embedded server's options mean nothing to a server of one's own: refused, not ignored.
    // Nor do the options a replay takes from its record.
    cli.callback([&] {
        // CLI11 runs this callback after it has read the whole command line, so the fields already
        // hold their values and the order in which the user gave the options does not matter. The
        // names are looked up as text, and an unknown one makes the lookup itself fail, so an
        // option renamed above must be renamed in this list too.
        if (replay->count() > 0)
            for (const char* taken : {"--server", "--patch-server", "--patches", "--servers", "--seed", "--until",
                                      "--answer", "--name", "--developer", "--auto-fight"})
                if (cli.count(taken) > 0)
                    throw CLI::ValidationError(std::string(taken) + " is taken from the record a " +
                                               replay->get_name() + " fights again; it cannot be given with it");
        if (stage->count() > 0) {
            if (replay->count() > 0)
                throw CLI::ValidationError(stage->get_name() + " cannot be used with " + replay->get_name());
            if (!o.autoFight)
                throw CLI::ValidationError(stage->get_name() +
                                           " fights the stage automatically: it needs --auto-fight");
            // An empty stop point is allowed because it is filled in after parsing. So --stage
            // with --until home passes, and with --until lobby it is refused, as the run would end
            // before the fight.
            if (!o.until.empty() && o.until != "result" && o.until != "home")
                throw CLI::ValidationError(stage->get_name() + " ends at \"result\" or \"home\"; --until " + o.until +
                                           " stops before the stage");
        }
        if (roomPlay->count() > 0) {
            // Each of these decides for itself what the run plays or writes down, so a room play
            // is refused beside any of them.
            for (const CLI::Option* other : {stage, replay, record})
                if (other->count() > 0)
                    throw CLI::ValidationError(roomPlay->get_name() + " cannot be used with " + other->get_name());
            if (!o.autoFight)
                throw CLI::ValidationError(roomPlay->get_name() +
                                           " fights the room battle automatically: it needs --auto-fight");
            if (!o.until.empty() && o.until != "room-result")
                throw CLI::ValidationError(roomPlay->get_name() + " ends at \"room-result\"; --until " + o.until +
                                           " stops before the room battle");
        } else if (o.until == "room-result") {
            // Without a room play nothing would bring the run to this point, so it is refused at
            // the start instead of being waited for.
            throw CLI::ValidationError("--until room-result is reached only by " + roomPlay->get_name());
        }
        if (roomMembers->count() > 0) {
            // This refuses both a missing --room-play, where the field is empty, and "join",
            // because only the creator decides when the room starts.
            if (o.roomPlay != "create")
                throw CLI::ValidationError(roomMembers->get_name() + " is the creator's: it needs " +
                                           roomPlay->get_name() + " create");
            // The value can be read here because the option was given and has passed its range
            // check. On the embedded servers 1 is accepted and 3 is refused; with --server both
            // are accepted.
            if (*o.roomMembers > 1 && !cli.count("--server"))
                throw CLI::ValidationError(roomMembers->get_name() + " " + std::to_string(*o.roomMembers) +
                                           " waits for members the embedded servers cannot take (they belong to "
                                           "this run alone); share a server with --server");
        }
        if (replay->count() > 0 && record->count() > 0)
            throw CLI::ValidationError(record->get_name() + " cannot be used with " + replay->get_name());
        // This return ends the callback for runs on the embedded servers. A new rule that concerns
        // them as well has to stand above it, or it would be skipped without --server.
        if (!cli.count("--server")) return;
        for (const CLI::Option* embedded : {patches, servers, room})
            if (embedded->count() > 0)
                throw CLI::ValidationError(embedded->get_name() +
                                           " sets up the embedded local server; it cannot be "
                                           "used with " +
                                           server->get_name() + " (a server of your own)");
    });
    // Last, so that its text sees the folders given before it.
    eng::CommandLine::Prepare(cli, [&o] { return VersionText(o); });
    // A code comes back when the program should end now, for a refused command line or a request
    // that is answered by printing text. The caller gets no options then and exits with that code.
    if (auto code = eng::CommandLine::Parse(cli, argc, argv)) {
        exitCode = *code;
        return std::nullopt;
    }
    // The text has already passed its check, so the conversion needs no error handling. When it is
    // empty, the field keeps the default it has in AppOptions.
    if (!timeout.empty()) o.timeoutSeconds = std::strtod(timeout.c_str(), nullptr);
    if (!serverWait.empty()) o.serverWaitSeconds = std::strtod(serverWait.c_str(), nullptr);
    // These defaults come after the callback on purpose: there an empty stop point has to mean
    // that the user named none. A stop point given by the user is kept, and the two lines cannot
    // both apply, because --stage and --room-play are refused together.
    if (!o.stage.empty() && o.until.empty()) o.until = "result";
    if (!o.roomPlay.empty() && o.until.empty()) o.until = "room-result";
    // The text decides whether a seed was given, because 0 is a seed like any other: --seed 0 sets
    // the field to 0, and without the option the field is left alone.
    if (!seed.empty()) {
        std::uint64_t value = 0;
        std::from_chars(seed.data(), seed.data() + seed.size(), value);
        o.seed = value;
    }
    exitCode = eng::CommandLine::Done;
    return o;
}

} // namespace app
