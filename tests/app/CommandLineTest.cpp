// The command line of game-client: the table of values the parser takes and refuses, and what a run does at once
// with a folder, a file or a server it cannot use (exit codes of docs/commands.md).
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "app/AppOptions.h"
#include "support/ChildProcess.h"
#include "support/LoopbackFileServer.h"
#include "support/SourceDir.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

// ---- the parser ----

struct AppOptionCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string> args;
    int exitCode;         // 0 with `parsed`: the options come back; else the exit code after a message
    const char* fragment; // in the message (standard error for 1, standard output for 0 without options)
    // Rows that leave this out expect no options back, which covers the refusals as well as --help
    // and --version.
    bool parsed = false;
};

// What one call of the parser gave back and printed. exitCode starts at -1, a value no row
// expects, so a parser that leaves it unset on success fails the check for 0.
struct ParseOutcome {
    std::optional<app::AppOptions> options;
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Calls the parser in this process, with the program name put in front as a shell would, and
// collects both output streams. No child process is needed, which keeps the large table cheap to
// run.
ParseOutcome ParseArgs(const std::vector<std::string>& args) {
    std::vector<std::string> all{"game-client"};
    all.insert(all.end(), args.begin(), args.end());
    // Holds pointers into the strings of `all`, so that vector must be complete before this loop
    // and must not change until the parser returns.
    std::vector<const char*> argv;
    for (const auto& a : all)
        argv.push_back(a.c_str());
    ParseOutcome outcome;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The array ends at the last argument with no null pointer after it, so the parser has to go
    // by the count.
    outcome.options = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), outcome.exitCode);
    // Fetching the text also ends the capture and restores the stream. Both have to be fetched
    // before the next ParseArgs call, since GoogleTest allows one capture per stream at a time.
    outcome.err = ::testing::internal::GetCapturedStderr();
    outcome.out = ::testing::internal::GetCapturedStdout();
    return outcome;
}

class AppOptionTableTest : public ::testing::TestWithParam<AppOptionCase> {};

// Each row checks the exit code, whether options came back, and one fragment of the message. Exit
// code and options are checked apart because 0 also stands for --help and --version, which print
// and return no options.
TEST_P(AppOptionTableTest, TheParserTakesOrRefusesTheValuePlainly) {
    const AppOptionCase& c = GetParam();
    const ParseOutcome outcome = ParseArgs(c.args);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.options.has_value(), c.parsed) << outcome.out << outcome.err;
    // Usage errors are looked for on standard error; the help and version texts, which end with 0,
    // on standard output.
    const std::string& text = c.exitCode == 1 ? outcome.err : outcome.out;
    // An empty fragment is found at position 0 of any text, so rows that expect options pass here
    // without a message.
    EXPECT_NE(text.find(c.fragment), std::string::npos) << "stdout:\n" << outcome.out << "\nstderr:\n" << outcome.err;
    if (c.exitCode == 1) {
        // A usage error names the program, says where the options are, and prints nothing on standard output.
        EXPECT_EQ(outcome.err.rfind("game-client: ", 0), 0u) << outcome.err;
        // A usage error has to point the reader to the help, whichever option was wrong.
        EXPECT_NE(outcome.err.find("game-client --help"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

// Shared by --timeout and --server-wait, so both must word the rule alike. The upper limit is
// seven days: 7 * 86400 = 604800.
const char* const kSecondsRule = "must be a number of seconds above 0 and at most 604800";
// The upper limit is 2^64 - 1, the largest unsigned 64-bit value.
const char* const kSeedRule = "must be a whole number from 0 to 18446744073709551615";

// Many rows sit at the edge of a rule. 99999999999999999999 has twenty digits just like the
// largest seed, so counting digits would not be enough to refuse it, and 1e999 is too large for a
// double. For --room-members on a creator, 1 is accepted on the embedded servers, 2 needs
// --server, 3 passes with it, and 5 is refused even then. Options that contradict each other are
// refused with a message naming the option at fault. The empty first argument leaves the test
// names without a prefix.
INSTANTIATE_TEST_SUITE_P(
    , AppOptionTableTest,
    ::testing::Values(
        AppOptionCase{"Defaults", {}, 0, "", true}, AppOptionCase{"UnknownOption", {"--bogus"}, 1, "--bogus"},
        AppOptionCase{"StrayArgument", {"ready"}, 1, "ready"},
        AppOptionCase{"TimeoutNotANumber", {"--timeout", "nan"}, 1, kSecondsRule},
        AppOptionCase{"TimeoutZero", {"--timeout", "0"}, 1, kSecondsRule},
        AppOptionCase{"TimeoutNegative", {"--timeout", "-3"}, 1, kSecondsRule},
        AppOptionCase{"TimeoutInfinite", {"--timeout", "1e999"}, 1, kSecondsRule},
        AppOptionCase{"TimeoutTrailing", {"--timeout", "5s"}, 1, kSecondsRule},
        AppOptionCase{"TimeoutFraction", {"--timeout", "12.5"}, 0, "", true},
        AppOptionCase{"ServerWaitZero", {"--server-wait", "0"}, 1, kSecondsRule},
        AppOptionCase{"SeedNegative", {"--seed", "-5"}, 1, kSeedRule},
        AppOptionCase{"SeedTwentyDigits", {"--seed", "99999999999999999999"}, 1, kSeedRule},
        AppOptionCase{"SeedSigned", {"--seed", "+5"}, 1, kSeedRule},
        AppOptionCase{"SeedTrailing", {"--seed", "7x"}, 1, kSeedRule},
        AppOptionCase{"SeedLargest", {"--seed", "18446744073709551615"}, 0, "", true},
        AppOptionCase{"StageWithAutoFight", {"--stage", "6", "--auto-fight"}, 0, "", true},
        AppOptionCase{"StageGoingHome", {"--stage", "6", "--auto-fight", "--until", "home"}, 0, "", true},
        AppOptionCase{"StageWithoutAutoFight", {"--stage", "6"}, 1, "needs --auto-fight"},
        AppOptionCase{
            "StageStoppingBeforeIt", {"--stage", "6", "--auto-fight", "--until", "lobby"}, 1, "stops before the stage"},
        AppOptionCase{"StageNotAnId", {"--stage", "6; rm", "--auto-fight"}, 1, "must be a stage id"},
        AppOptionCase{"StageWithReplay", {"--stage", "6", "--auto-fight", "--replay", "r.json"}, 1, "--replay"},
        AppOptionCase{"RoomPlayCreate", {"--room-play", "create", "--auto-fight"}, 0, "", true},
        AppOptionCase{
            "RoomPlayJoinToItsResult", {"--room-play", "join", "--auto-fight", "--until", "room-result"}, 0, "", true},
        AppOptionCase{"RoomPlayOther", {"--room-play", "watch", "--auto-fight"}, 1, "--room-play"},
        AppOptionCase{"RoomPlayWithoutAutoFight", {"--room-play", "join"}, 1, "needs --auto-fight"},
        AppOptionCase{"RoomPlayStoppingBeforeIt",
                      {"--room-play", "create", "--auto-fight", "--until", "result"},
                      1,
                      "stops before the room battle"},
        AppOptionCase{"RoomPlayWithAStage",
                      {"--room-play", "create", "--stage", "6", "--auto-fight"},
                      1,
                      "--room-play cannot be used with --stage"},
        AppOptionCase{"RoomResultWithoutRoomPlay", {"--until", "room-result"}, 1, "reached only by --room-play"},
        AppOptionCase{"RoomMembersOfACreatorOnAServer",
                      {"--room-play", "create", "--auto-fight", "--room-members", "3", "--server", "127.0.0.1:8088"},
                      0,
                      "",
                      true},
        AppOptionCase{"RoomMembersAloneOnTheEmbeddedServers",
                      {"--room-play", "create", "--auto-fight", "--room-members", "1"},
                      0,
                      "",
                      true},
        AppOptionCase{"RoomMembersOnTheEmbeddedServers",
                      {"--room-play", "create", "--auto-fight", "--room-members", "2"},
                      1,
                      "share a server with --server"},
        AppOptionCase{"RoomMembersOfAJoiner",
                      {"--room-play", "join", "--auto-fight", "--room-members", "2", "--server", "127.0.0.1:8088"},
                      1,
                      "needs --room-play create"},
        AppOptionCase{"RoomMembersAboveARoom",
                      {"--room-play", "create", "--auto-fight", "--room-members", "5", "--server", "127.0.0.1:8088"},
                      1,
                      "--room-members"},
        AppOptionCase{"RoomBesideServer",
                      {"--server", "127.0.0.1:8088", "--room", "127.0.0.1:9000"},
                      1,
                      "--room sets up the embedded local server"},
        AppOptionCase{"ServerHostAndPort", {"--server", "127.0.0.1:8088"}, 0, "", true},
        AppOptionCase{"ServerWithScheme", {"--server", "http://localhost:80"}, 0, "", true},
        AppOptionCase{"ServerPortZero", {"--server", "127.0.0.1:0"}, 1, "port must be a whole number"},
        AppOptionCase{"ServerPortMissing", {"--server", "127.0.0.1:"}, 1, "port after ':' is missing"},
        AppOptionCase{"ServerWithPath", {"--server", "127.0.0.1:8088/x"}, 1, "port must be a whole number"},
        AppOptionCase{"ServerHostWithASpace", {"--server", "my host"}, 1, "the host may hold only"},
        AppOptionCase{"ServerEmpty", {"--server", ""}, 1, "host is missing"},
        AppOptionCase{"PatchServerOtherScheme", {"--patch-server", "ftp://host"}, 1, "http:// or https:// only"},
        AppOptionCase{"PatchesBesideServer",
                      {"--server", "127.0.0.1:8088", "--patches", "demo"},
                      1,
                      "--patches sets up the embedded local server"},
        AppOptionCase{"ServersBesideServer",
                      {"--servers", "3", "--server", "127.0.0.1:8088"},
                      1,
                      "--servers sets up the embedded local server"},
        AppOptionCase{"EmbeddedServerOptions", {"--patches", "demo", "--servers", "3"}, 0, "", true},
        AppOptionCase{"ServersTwo", {"--servers", "2"}, 1, "--servers"},
        AppOptionCase{"RecordAndReplay", {"--record", "a.json", "--replay", "b.json"}, 1, "--record cannot be used"},
        AppOptionCase{"ReplayWithASeed", {"--replay", "b.json", "--seed", "3"}, 1, "--seed is taken from the record"},
        AppOptionCase{"ReplayWithAServer",
                      {"--server", "127.0.0.1:8088", "--replay", "b.json"},
                      1,
                      "--server is taken from the record"},
        AppOptionCase{"ReplayWithItsFolders",
                      {"--replay", "b.json", "--data", "d", "--resources", "r", "--timeout", "9"},
                      0,
                      "",
                      true},
        AppOptionCase{"RecordWithASeed", {"--record", "a.json", "--seed", "3", "--until", "result"}, 0, "", true},
        AppOptionCase{"LogLevelLoud", {"--log-level", "loud"}, 1, "--log-level"},
        AppOptionCase{"UntilSomewhere", {"--until", "somewhere"}, 1, "--until"},
        AppOptionCase{"AnswerMaybe", {"--answer", "maybe"}, 1, "--answer"},
        AppOptionCase{"Help", {"--help"}, 0, "Exit codes:\n  0  done\n  1  usage error"},
        AppOptionCase{"HelpNamesTheNewOptions", {"--help"}, 0, "--server-wait"},
        AppOptionCase{"Version", {"--version"}, 0, "game-client "}),
    [](const ::testing::TestParamInfo<AppOptionCase>& p) { return std::string(p.param.name); });

// With --stage and no --until, the parser itself fills in "result"; an explicit "home" is kept.
// Code after the parser can therefore read until without asking whether it was given.
TEST(AppOptionValueTest, AStageStopsAtItsResultUnlessHomeIsAskedFor) {
    const ParseOutcome alone = ParseArgs({"--stage", "6", "--auto-fight", "--report", "run.json"});
    // Fatal, because the lines below dereference the options, and an empty optional must not be
    // read.
    ASSERT_TRUE(alone.options) << alone.err;
    EXPECT_EQ(alone.options->stage, "6");
    EXPECT_EQ(alone.options->until, "result");
    EXPECT_EQ(alone.options->report, "run.json");
    const ParseOutcome home = ParseArgs({"--stage", "6", "--auto-fight", "--until", "home"});
    ASSERT_TRUE(home.options) << home.err;
    EXPECT_EQ(home.options->until, "home");
}

// The same filling in for --room-play, whose end point is "room-result". The table refuses the
// earlier "result" for a room play, so the two defaults cannot be swapped.
TEST(AppOptionValueTest, ARoomPlayStopsAtTheRoomResult) {
    const ParseOutcome outcome = ParseArgs({"--room-play", "join", "--auto-fight"});
    ASSERT_TRUE(outcome.options) << outcome.err;
    EXPECT_EQ(outcome.options->roomPlay, "join");
    EXPECT_EQ(outcome.options->until, "room-result");
}

// The table shows that values are accepted; this shows that they reach the fields unrounded. The
// seed is the largest allowed one, which a signed or floating-point step on the way would change.
TEST(AppOptionValueTest, TheCheckedValuesArriveAsGiven) {
    const ParseOutcome outcome = ParseArgs(
        {"--timeout", "12.5", "--server-wait", "4", "--seed", "18446744073709551615", "--log-file", "run.log"});
    ASSERT_TRUE(outcome.options) << outcome.err;
    EXPECT_DOUBLE_EQ(outcome.options->timeoutSeconds, 12.5);
    EXPECT_DOUBLE_EQ(outcome.options->serverWaitSeconds, 4);
    EXPECT_EQ(outcome.options->seed, 18446744073709551615ull);
    EXPECT_EQ(outcome.options->logFile, "run.log");
    const ParseOutcome defaults = ParseArgs({});
    ASSERT_TRUE(defaults.options);
    // 0 is the value for no --timeout at all. It cannot be confused with a given one, since the
    // table refuses --timeout 0.
    EXPECT_EQ(defaults.options->timeoutSeconds, 0);
    EXPECT_EQ(defaults.options->serverWaitSeconds, 30);
    // Left empty rather than 0, because 0 is itself a seed the rule allows.
    EXPECT_FALSE(defaults.options->seed);
}

// Version output depends on the folders given, so the parser has to read all arguments before it
// prints. Both orders are tried: --version first here, and last in the second call.
TEST(AppOptionValueTest, VersionNamesTheProjectTheCommitTheContentAndThePatchOfTheFoldersGiven) {
    ScratchFolder scratch;
    const fs::path data = scratch.path() / "data";
    fs::create_directories(data);
    // The stream is a temporary, closed at the end of the statement, so the parser finds the
    // finished file. The line break must not show up in the printed patch version.
    std::ofstream(data / "Version.txt") << "1.0.3\n";
    // --version comes first: the folders after it still count.
    const ParseOutcome outcome = ParseArgs({"--version", "--resources", TestResources(), "--data", data.string()});
    // Exit code 0 without options is how the parser says that it has already done what was asked
    // and no run should follow.
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_FALSE(outcome.options);
    // The expected content version is read from the same file the client is pointed at, so new
    // resources need no change here.
    std::ifstream versionFile(TestResources() + "/Version.txt");
    std::string content;
    std::getline(versionFile, content);
    // The leading line breaks make commit, content and patch each start a line of their own; the
    // first fragment has none because it opens the output.
    for (const std::string& line :
         {std::string("game-client 0."), std::string("\ncommit "),
          "\ncontent " + content + " (" + TestResources() + ")", "\npatch 1.0.3 (" + data.string() + ")"})
        EXPECT_NE(outcome.out.find(line), std::string::npos) << line << "\n" << outcome.out;
    // A data folder never patched: none; and --version makes no folder.
    const ParseOutcome fresh = ParseArgs({"--data", (scratch.path() / "fresh").string(), "--version"});
    EXPECT_NE(fresh.out.find("\npatch none ("), std::string::npos) << fresh.out;
    EXPECT_FALSE(fs::exists(scratch.path() / "fresh"));
}

// The long options a text names ("--name" words).
std::set<std::string> OptionsIn(const std::string& text) {
    std::set<std::string> options;
    // Matches run on through letters and hyphens and stop at anything else: "--log-file FILE"
    // gives "--log-file". The expression needs a name because the iterator keeps a pointer to it,
    // so a temporary would be gone before the second match.
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    return options;
}

// Keeps the help text and the completion script in step. An option added to or dropped from one of
// them alone fails this test, so both have to be changed together.
TEST(AppOptionValueTest, TheBashCompletionOffersEveryOptionOfTheHelpAndNoOther) {
    const ParseOutcome help = ParseArgs({"--help"});
    std::set<std::string> helped;
    // The options are the first word of their help lines.
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(' ');
        // Skips blank lines, headings and wrapped descriptions, so an option merely mentioned
        // inside a description is not collected from there.
        if (first == std::string::npos || line[first] != '-') continue;
        // Takes the first word of the line: for "  --seed N" the word starts at 2 and the next
        // space is at 8, so 6 characters are kept. Without a later space the length becomes huge
        // and substr stops at the end of the line.
        for (const auto& option : OptionsIn(line.substr(first, line.find(' ', first) - first)))
            helped.insert(option);
    }
    std::ifstream in(gc_test::SourceDir() / "src" / "app" / "completion" / "game-client.bash");
    const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto from = script.find("local options=\"");
    // Fatal, since the positions computed below make no sense without the marker.
    ASSERT_NE(from, std::string::npos) << script;
    // The marker is 15 characters long, its opening quote included, so the search starts behind
    // that quote and finds the closing one.
    const auto to = script.find('"', from + 15);
    const std::set<std::string> completed = OptionsIn(script.substr(from, to - from));
    // A floor for the help parsing: if the layout of the help changed and no options were found,
    // two empty sets would otherwise compare equal. Lower it when options are removed on purpose.
    EXPECT_GE(helped.size(), 18u) << help.out;
    EXPECT_EQ(completed, helped);
}

// ---- runs that cannot start, or cannot reach their server ----

// A loopback port nobody listens on: bound, then closed.
int ClosedPort() {
    // Gives the unreachable server tests an address that refuses connections at once. Listen is
    // not called on the socket, and closing it frees the port again.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the system to pick a free one, so getsockname has to be called after
    // bind to learn which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    // In and out: getsockname reads the buffer size from it and writes back the size it used.
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is stored in network byte order and has to be turned round before it is printed
    // into an address.
    return ntohs(address.sin_port);
}

struct UnusableCase {
    const char* name;
    // Arguments after --data <scratch>/data; "{scratch}" stands for the scratch folder.
    std::vector<std::string> args;
    // Every entry has to occur somewhere in standard error. The scratch placeholder is filled in
    // here too, so a row can ask for the full path in the message.
    std::vector<std::string> named; // in the error line
};

class UnusableSetupTest : public ::testing::TestWithParam<UnusableCase> {};

// Each row spoils one thing of an otherwise usable setup, so the error can be traced to that
// folder or file.
TEST_P(UnusableSetupTest, TheRunEndsAtOnceWithExitOneNamingIt) {
    ScratchFolder scratch;
    // A plain file and an empty folder that the rows refer to by name; a row that uses neither is
    // not disturbed by them.
    std::ofstream(scratch.path() / "a-file") << "not a folder";
    fs::create_directories(scratch.path() / "empty");
    // Replaces each placeholder, 9 characters long, with the real folder. The search starts over
    // from the front after a replacement, so it ends as long as the scratch path does not contain
    // the placeholder itself.
    auto fill = [&](std::string text) {
        for (auto at = text.find("{scratch}"); at != std::string::npos; at = text.find("{scratch}"))
            text.replace(at, 9, scratch.path().string());
        return text;
    };
    std::vector<std::string> args{"--data", (scratch.path() / "data").string(), "--until", "ready", "--timeout", "60"};
    bool resourcesGiven = false;
    for (const auto& a : GetParam().args) {
        args.push_back(fill(a));
        // Remembers whether the row brings its own resources folder, so that the option is not
        // passed twice below.
        resourcesGiven = resourcesGiven || a == "--resources";
    }
    // The other rows get the usable resources, otherwise they could fail for that reason instead
    // of the one they test.
    if (!resourcesGiven) args.insert(args.end(), {"--resources", TestResources()});
    const gc_test::ProcessRun run = gc_test::RunProcess(ClientProcess::Executable(), args, 60);
    // Exit code 1 tells a setup that cannot be used from a time-out, which ends with 2.
    ASSERT_EQ(run.exitCode, 1) << run.Describe();
    // Far below the 60 seconds of --timeout, which shows that the run was refused at the start and
    // did not wait for anything.
    EXPECT_LT(run.took.count(), 20) << run.Describe();
    for (const auto& named : GetParam().named)
        EXPECT_NE(run.err.find(fill(named)), std::string::npos) << named << "\n" << run.Describe();
    EXPECT_NE(run.err.find("[error]"), std::string::npos) << run.Describe();
    // Errors belong on standard error; standard output stays empty for whoever reads it from a
    // script.
    EXPECT_EQ(run.out, "") << run.Describe();
    // Nothing was started: no server, no scene.
    EXPECT_EQ(run.err.find("game server"), std::string::npos) << run.Describe();
}

// The row with the empty folder expects a named file and the count "and 6 more", so it has to be
// adapted when the set of files the client asks for changes. A path below a regular file cannot be
// opened by any user, root included, so the log file row does not depend on permissions.
INSTANTIATE_TEST_SUITE_P(
    , UnusableSetupTest,
    ::testing::Values(UnusableCase{"MissingResources",
                                   {"--resources", "{scratch}/no-such-folder"},
                                   {"the resources folder {scratch}/no-such-folder does not exist"}},
                      UnusableCase{
                          "ResourcesWithoutTheTables",
                          {"--resources", "{scratch}/empty"},
                          {"the resources folder {scratch}/empty is not the client's", "Version.txt", "and 6 more"}},
                      UnusableCase{"MissingStreaming",
                                   {"--streaming", "{scratch}/no-such-folder"},
                                   {"the streaming folder {scratch}/no-such-folder does not exist"}},
                      UnusableCase{"LogFileUnderAFile",
                                   {"--log-file", "{scratch}/a-file/run.log"},
                                   {"the log file {scratch}/a-file/run.log cannot be opened"}}),
    [](const ::testing::TestParamInfo<UnusableCase>& p) { return std::string(p.param.name); });

// With --until the run has a goal it cannot reach, so it gives up once --server-wait has passed.
// The wait of 3 seconds and the time-out of 90 lie far apart, so the two endings cannot be mixed
// up.
TEST(UnreachableServerTest, AHeadlessRunGivesUpAfterTheServerWaitWithExitThreeAndTheAddress) {
    ScratchFolder scratch;
    const std::string address = "127.0.0.1:" + std::to_string(ClosedPort());
    const gc_test::ProcessRun run =
        gc_test::RunProcess(ClientProcess::Executable(),
                            {"--server", address, "--until", "ready", "--server-wait", "3", "--timeout", "90", "--fast",
                             "--resources", TestResources(), "--data", (scratch.path() / "data").string()},
                            120);
    // 3 is the code for giving up on the server; running into the time-out would give 2.
    ASSERT_EQ(run.exitCode, 3) << run.Describe();
    EXPECT_NE(run.err.find("[error] the game server " + address + " cannot be reached"), std::string::npos)
        << run.Describe();
    // Given up at the wait, long before the time-out.
    EXPECT_LT(run.took.count(), 60) << run.Describe();
}

// The counterpart without --until: the server wait of 1 second passes early in the run, yet the
// client goes on until the 8 seconds of --timeout are over.
TEST(UnreachableServerTest, TheShippedClientWithoutUntilKeepsResendingUntilItsTimeOut) {
    ScratchFolder scratch;
    const std::string address = "127.0.0.1:" + std::to_string(ClosedPort());
    const gc_test::ProcessRun run =
        gc_test::RunProcess(ClientProcess::Executable(),
                            {"--server", address, "--server-wait", "1", "--timeout", "8", "--fast", "--resources",
                             TestResources(), "--data", (scratch.path() / "data").string()},
                            90);
    // 2 is the time-out's exit code, so the server wait did not end this run.
    EXPECT_EQ(run.exitCode, 2) << run.Describe();
    // The giving-up message must be absent, while the network error callback must show up in the
    // log: the client met the failure and carried on.
    EXPECT_EQ(run.err.find("cannot be reached"), std::string::npos) << run.Describe();
    EXPECT_NE(run.err.find("OnWWWError"), std::string::npos) << run.Describe();
}

// ---- a run: the log, the start line, the patch server ----

TEST(ClientOutputTest, TheLogGoesToStandardErrorOrTheLogFileAndTheStartLineNamesTheSeed) {
    // Two runs, one logging to standard error and one to a file. They use the separate data
    // folders a and b, so the second does not start from what the first one saved.
    ScratchFolder scratch;
    const gc_test::ProcessRun run =
        gc_test::RunProcess(ClientProcess::Executable(),
                            {"--until", "lobby", "--fast", "--timeout", "150", "--seed", "7", "--resources",
                             TestResources(), "--data", (scratch.path() / "a").string()},
                            180);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_EQ(run.out, "") << run.Describe();
    EXPECT_NE(run.err.find("[info] game-client 0."), std::string::npos) << run.Describe();
    // Stops at the colon because the port of the embedded server is not known to the test.
    EXPECT_NE(run.err.find("started: game server 127.0.0.1:"), std::string::npos) << run.Describe();
    // Mixes given values, such as seed 7, with the default server wait of 30 seconds, so the line
    // has to show the settings in force and not just the arguments.
    EXPECT_NE(run.err.find(", until lobby, time-out 150 s, server wait 30 s, seed 7, fast"), std::string::npos)
        << run.Describe();
    // Start-up sets the resolution again and again; it is logged when it changes.
    const std::string resolution = "Screen resolution ";
    std::size_t count = 0;
    // Steps on by one character after a hit, so the same hit is not counted again.
    for (auto at = run.err.find(resolution); at != std::string::npos; at = run.err.find(resolution, at + 1))
        ++count;
    // Exactly one: none would mean the change was not logged, more would mean that repeated calls
    // are.
    EXPECT_EQ(count, 1u) << run.Describe();

    const fs::path logFile = scratch.path() / "logs" / "run.log";
    // The folder is made first, so the run depends only on opening the file in it.
    fs::create_directories(logFile.parent_path());
    const gc_test::ProcessRun intoFile =
        gc_test::RunProcess(ClientProcess::Executable(),
                            {"--until", "ready", "--fast", "--timeout", "90", "--resources", TestResources(), "--data",
                             (scratch.path() / "b").string(), "--log-file", logFile.string()},
                            120);
    ASSERT_EQ(intoFile.exitCode, 0) << intoFile.Describe();
    // With --log-file the information lines must move to the file, not appear in both places.
    EXPECT_EQ(intoFile.err.find("[info]"), std::string::npos) << intoFile.Describe();
    std::ifstream in(logFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // No --seed is passed to this run, so the log has to mark its seed as drawn instead of given.
    EXPECT_NE(text.find("(drawn)"), std::string::npos) << text;
    EXPECT_NE(text.find("milestone \"ready\" after"), std::string::npos) << text;
}

// The file server is separate from the embedded server that lists the patches, so a request
// arriving at it proves that --patch-server overrode the listed address.
TEST(ClientOutputTest, PatchServerFetchesThePatchFilesFromThereWhateverTheListSays) {
    ScratchFolder scratch;
    // The embedded server lists the demo chain and points at itself; the files come from here instead.
    gc_test::LoopbackFileServer files;
    for (const char* name : {"demo-1.0.2.zip", "demo-1.0.3.zip"}) {
        // Binary mode, because a patch is a zip file and its bytes must be passed on unchanged.
        std::ifstream in(ClientProcess::Beside("demo-patches") + "/" + name, std::ios::binary);
        files.SetFile(std::string("GamePatch/android/") + name,
                      std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    const gc_test::ProcessRun run =
        gc_test::RunProcess(ClientProcess::Executable(),
                            {"--until", "ready", "--fast", "--timeout", "90", "--resources", TestResources(), "--data",
                             (scratch.path() / "data").string(), "--patches", ClientProcess::Beside("demo-patches"),
                             "--patch-server", files.Address()},
                            120);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    std::vector<std::string> fetched;
    // Other request methods are left out, so what remains are real downloads.
    for (const auto& request : files.Requests())
        if (request.method == "GET") fetched.push_back(request.path);
    // Looks for the last patch of the chain at any position and does not fix the order or number
    // of the downloads.
    EXPECT_NE(std::find_if(fetched.begin(), fetched.end(),
                           [](const std::string& p) { return p.find("demo-1.0.3.zip") != std::string::npos; }),
              fetched.end())
        << run.Describe();
    EXPECT_NE(run.err.find("(fixed by --patch-server)"), std::string::npos) << run.Describe();
    std::ifstream version(scratch.path() / "data" / "Version.txt");
    std::string patched;
    std::getline(version, patched);
    // The download alone is not enough: the data folder must have ended at the version of the last
    // patch. getline has already dropped the line break.
    EXPECT_EQ(patched, "1.0.3");
}

} // namespace
} // namespace app_test
