/*
 * Runs the built devserver program as a child process and checks what a user of its command line
 * would see: exit codes, printed messages, the log file and the store file. Runs that end by
 * themselves go through RunDevServer. Serving runs use DevServerProcess in a fixed order: start,
 * wait for the address, talk to the server if needed, then interrupt and expect exit code 0. Each
 * test keeps its files in a Scratch folder of its own, so runs share no store or log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "DevServerProcess.h"
#include "devserver/DevStore.h"

namespace {

using devserver::DevStore;
using devserver_test::DevServerProcess;
using devserver_test::Resources;
using devserver_test::Scratch;
using Json = gc_test::DevPeer::Json;
using namespace std::chrono_literals;

// The placeholders of an argument: the built-in resources, and files and folders of the test's scratch folder.
std::vector<std::string> Arguments(const std::vector<std::string>& pattern, const Scratch& scratch) {
    std::vector<std::string> arguments;
    // Taken by value because the marks are replaced in place while the pattern has to stay as it
    // is.
    for (std::string argument : pattern) {
        for (const auto& [mark, value] :
             std::map<std::string, std::string>{{"{resources}", Resources()}, {"{scratch}", scratch.path().string()}}) {
            // Replaces the first occurrence of each mark only. "{scratch}/none" becomes the
            // folder's path followed by "/none", and an argument without a mark, such as "--port",
            // passes through unchanged.
            if (const auto at = argument.find(mark); at != std::string::npos) argument.replace(at, mark.size(), value);
        }
        arguments.push_back(argument);
    }
    return arguments;
}

struct CommandLine {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::vector<std::string> output; // fragments of what it printed
};

class DevServerCommandLineTest : public ::testing::TestWithParam<CommandLine> {};

// Every run here ends by itself: a usage error or an unusable folder or file exits 1 at once and says which.
TEST_P(DevServerCommandLineTest, ExitsWithTheTableCode) {
    Scratch scratch;
    // A resources folder with the version text and the short keys but no design tables, and a store file that is
    // no database (nor a folder a log file can be made in).
    std::filesystem::create_directories(scratch.path() / "bare/StaticData");
    // The bare folder serves two kinds of row: a normal start fails there because the tables are
    // absent, while "--version" still reads 1.0.1 from it and exits 0.
    std::ofstream(scratch.path() / "bare/Version.txt") << "1.0.1\n";
    std::ofstream(scratch.path() / "damaged.db") << "this is not a store file\n";
    const auto run = devserver_test::RunDevServer(Arguments(GetParam().arguments, scratch), scratch.File("out.log"));
    // Checked before the value is read, because dereferencing an empty optional is undefined. It
    // is empty when the child could not start, was killed at the deadline or ended by a signal.
    ASSERT_TRUE(run.exitCode.has_value()) << run.output;
    EXPECT_EQ(*run.exitCode, GetParam().exitCode) << run.output;
    // The expected fragments go through the same replacement as the arguments, so messages that
    // name a scratch path can be matched.
    for (const auto& fragment : Arguments(GetParam().output, scratch))
        EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment << " in:\n" << run.output;
}

// Port 70000 is a number but lies above the largest port, 65535, so it tests the range and not the
// parsing. The two version rows put "--version" before and after "--resources", so the folder has
// to be honoured in either order.
INSTANTIATE_TEST_SUITE_P(
    Runs, DevServerCommandLineTest,
    ::testing::Values(
        CommandLine{"PortThatIsNoNumber", {"--port", "abc"}, 1, {"--port"}},
        CommandLine{"PortOutOfRange", {"--port", "70000"}, 1, {"--port"}},
        CommandLine{"UnknownOption", {"--no-such-option"}, 1, {"--no-such-option"}},
        CommandLine{"LogLevelNotKnown", {"--log-level", "loud"}, 1, {"loud"}},
        CommandLine{"ServerCountNotOneOrThree", {"--servers", "2"}, 1, {"--servers"}},
        CommandLine{"ResourcesFolderMissing", {"--resources", "{scratch}/none"}, 1, {"{scratch}/none"}},
        CommandLine{"ResourcesWithoutTheTables",
                    {"--resources", "{scratch}/bare"},
                    1,
                    {"{scratch}/bare", "StaticData/SCENE", "StaticData/ITEM"}},
        CommandLine{"DamagedStoreFile",
                    {"--resources", "{resources}", "--store", "{scratch}/damaged.db"},
                    1,
                    {"{scratch}/damaged.db", "is damaged"}},
        CommandLine{"StoreInAMissingFolder",
                    {"--resources", "{resources}", "--store", "{scratch}/none/store.db"},
                    1,
                    {"{scratch}/none/store.db", "cannot be used"}},
        CommandLine{"LogFileThatCannotBeOpened",
                    {"--resources", "{resources}", "--log-file", "{scratch}/damaged.db/devserver.log"},
                    1,
                    {"the log file {scratch}/damaged.db/devserver.log cannot be opened"}},
        CommandLine{
            "Version", {"--version", "--resources", "{resources}"}, 0, {"devserver ", "content 1.0.1", "commit "}},
        CommandLine{"VersionOfTheNamedFolder",
                    {"--resources", "{scratch}/bare", "--version"},
                    0,
                    {"content 1.0.1 ({scratch}/bare)"}},
        CommandLine{"Help",
                    {"--help"},
                    0,
                    {"--store", "--log-level", "--log-file", "Exit codes:", "1  usage error", "3  refused"}}),
    [](const auto& c) { return std::string(c.param.name); });

// The damaged store file is left as it was for its owner to look at.
TEST(DevServerProgramTest, ARefusedStoreFileIsLeftAlone) {
    Scratch scratch;
    std::ofstream(scratch.path() / "damaged.db") << "this is not a store file\n";
    const auto run = devserver_test::RunDevServer({"--resources", Resources(), "--store", scratch.File("damaged.db")},
                                                  scratch.File("out.log"));
    // An empty optional never equals 1, so a run that was killed or never started fails here too.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    std::ifstream kept(scratch.File("damaged.db"));
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "this is not a store file");
}

TEST(DevServerProgramTest, APortInUseIsRefused) {
    Scratch scratch;
    // The holder listens in this process and lives until the test ends, so its port is still taken
    // when the child tries to bind it.
    devserver::DevServer holder;
    ASSERT_TRUE(holder.Start());
    const auto run = devserver_test::RunDevServer({"--resources", Resources(), "--port", std::to_string(holder.Port())},
                                                  scratch.File("out.log"));
    // Code 3 tells a refused start apart from the usage errors and unusable files, which exit with
    // 1.
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("cannot listen"), std::string::npos) << run.output;
}

// With --log-file the log goes to the file, and standard output keeps only the address.
TEST(DevServerProgramTest, TheLogGoesToTheLogFile) {
    Scratch scratch;
    DevServerProcess server;
    // Port 0 lets the system pick a free port, so parallel runs do not collide and the printed
    // line is the only way to learn the address.
    ASSERT_TRUE(server.Start({"--port", "0", "--resources", Resources(), "--log-file", scratch.File("server.log")},
                             scratch.File("out.log")));
    const auto address = server.WaitForAddress(60s);
    ASSERT_TRUE(address) << server.Output();
    // The child has to end before the files are read, since the "stopped after" line checked below
    // belongs to its shutdown.
    EXPECT_EQ(server.Interrupt(30s), 0) << server.Output();
    // An exact comparison, so a single log line on standard output would fail it. WaitForAddress
    // returns the address without its newline, which is added back here.
    EXPECT_EQ(server.Output(), *address + "\n");
    std::ifstream in(scratch.File("server.log"));
    // The braces keep this from being parsed as a function declaration.
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(log.find("design tables from " + Resources() + "/StaticData"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped after"), std::string::npos) << log;
}

// A server of its own reads the design tables, so it answers a stage end as a peer sends it; its store file keeps
// the account, its records and its session for the next run of the program.
TEST(DevServerProgramTest, AnswersAStageEndAndKeepsItInItsStore) {
    Scratch scratch;
    // Both runs use the same arguments and so the same store file. With port 0 the second run may
    // get another port, so its address is read afresh.
    const std::vector<std::string> arguments{"--port",    "0",       "--resources",
                                             Resources(), "--store", scratch.File("store.db")};
    // Declared outside the block because the second run sends the session that the first run
    // handed out.
    std::string session;
    {
        DevServerProcess server;
        ASSERT_TRUE(server.Start(arguments, scratch.File("first.log")));
        const auto address = server.WaitForAddress(60s);
        ASSERT_TRUE(address) << server.Output();
        EXPECT_NE(server.Output().find("design tables from " + Resources() + "/StaticData"), std::string::npos)
            << server.Output();
        gc_test::DevPeer peer(*address);
        ASSERT_TRUE(peer.Login(DevStore::KnownAccountID).is_object());
        session = peer.sessions.at(DevStore::KnownAccountID);
        const Json end =
            peer.SendJson("StageHandler.EndGame", {{"AID", DevStore::KnownAccountID},
                                                   {"SceneData", {{"SceneID", "2"}, {"StarString", "111"}}}});
        // The message is evaluated only on failure. It then sends another request, without scene
        // data, to show the server's raw reply text.
        ASSERT_TRUE(end.is_object()) << peer.Send("StageHandler.EndGame", {{"AID", DevStore::KnownAccountID}});
        EXPECT_EQ(end["Scenes"][0]["SceneID"], "2");
        EXPECT_EQ(end["Scenes"][0]["StarString"], "111");
        // The first server has to be gone before the second one opens the same store file, and
        // exit code 0 shows that it shut down in order.
        EXPECT_EQ(server.Interrupt(30s), 0) << server.Output();
    }
    DevServerProcess again;
    ASSERT_TRUE(again.Start(arguments, scratch.File("second.log")));
    const auto address = again.WaitForAddress(60s);
    ASSERT_TRUE(address) << again.Output();
    // This peer never logs in; it sends the first run's session itself, so the answer rests on
    // what the store file kept.
    gc_test::DevPeer peer(*address);
    const Json records =
        peer.SendJson("StageHandler.QueryAllRecord", {{"AID", DevStore::KnownAccountID}, {"SessionID", session}});
    ASSERT_TRUE(records.is_object()) << again.Output();
    // The account may hold records of other scenes, so the list is searched for the scene and its
    // stars together instead of checking a fixed position.
    bool found = false;
    for (const auto& scene : records["Scenes"])
        found = found || (scene["SceneID"] == "2" && scene["StarString"] == "111");
    EXPECT_TRUE(found) << records.dump();
    EXPECT_EQ(again.Interrupt(30s), 0) << again.Output();
}

} // namespace
