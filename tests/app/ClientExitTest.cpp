#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ClientProcess.h"
#include "support/LoopbackFileServer.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

// The resources the tests run with, and their built-in version.
std::string Resources() {
    return TestResources();
}

std::string BuiltInVersion() {
    std::ifstream in(Resources() + "/Version.txt");
    std::string version;
    std::getline(in, version);
    while (!version.empty() && (version.back() == '\r' || version.back() == ' '))
        version.pop_back();
    return version;
}

// A game server for runs up to their patch download: the patch list's record of the running version points the
// patch address at the server itself and the next version names one patch file, which it trickles out a block
// at a time so that a run can be ended in the middle; every other route gets an empty object.
class TricklePatchServer : public gc_test::LoopbackFileServer {
public:
    TricklePatchServer(const std::string& fileName, std::string content) {
        SetFile("GamePatch/android/" + fileName, std::move(content));
        const std::string record = R"({"Platform":"Android","IPRedirects":"","PatchReset":0,"NeedReInstall":0,)"
                                   R"("PatchFileName":"","PatchRedirects":")" +
                                   Address() + R"(",)";
        SetRouteReply("ServerSettingsHandler.GamePatchList",
                      R"({"List":[)" + record + R"("Version":")" + BuiltInVersion() +
                          R"(","NextVersion":"9.9.9","DiffPatchFileName":""},)" + record +
                          R"("Version":"9.9.9","NextVersion":"","DiffPatchFileName":")" + fileName + R"("}]})");
        trickleBytes = 2048;
        trickleMilliseconds = 50;
    }
    // The Range header of every GET, in order.
    std::vector<std::string> Ranges() const {
        std::vector<std::string> ranges;
        for (const auto& request : Requests())
            if (request.method == "GET") ranges.push_back(request.range);
        return ranges;
    }
};

// A scratch folder per test.
class Scratch {
public:
    Scratch() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        root = fs::temp_directory_path() / ("gc_app_" + name + "_" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

// Waits on real time until the condition holds.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The size of the patch file in the data folder, -1 when there is none.
std::int64_t PartialSize(const fs::path& data, const std::string& name) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().filename() == name && it->is_regular_file()) return static_cast<std::int64_t>(it->file_size());
    return -1;
}

struct EndCase {
    const char* name;
    int signal;       // sent once the first bytes have arrived; 0: the run's own --timeout ends it
    int exitCode;     // the exit status game-client must end with
    const char* line; // what it logs on the way out
};

class ClientExitDuringDownloadTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(ClientExitDuringDownloadTest, EndsCleanlyAndTheNextStartResumes) {
    // Ending the client while the transfer worker runs used to free the open-files registry under the worker
    // (heap use after free; a segmentation fault in a release build).
    ASSERT_TRUE(fs::exists(ClientProcess::Executable())) << ClientProcess::Executable();
    Scratch scratch;
    std::string content(1 << 20, '\0');
    std::mt19937 noise(7);
    for (char& c : content)
        c = static_cast<char>(noise());
    TricklePatchServer server("trickle.zip", content);
    const fs::path data = scratch.root / "data";
    std::vector<std::string> arguments{"--server",    server.Address(), "--data",
                                       data.string(), "--resources",    Resources()};
    if (GetParam().signal == 0) arguments.insert(arguments.end(), {"--timeout", "25"});

    ClientProcess first;
    ASSERT_TRUE(first.Start(arguments, (scratch.root / "first.log").string())) << first.Output();
    ASSERT_TRUE(WaitFor([&] { return server.BytesSent() >= 8192; }, std::chrono::seconds(90))) << first.Output();
    if (GetParam().signal != 0) first.Signal(GetParam().signal);
    const auto status = first.Wait(std::chrono::seconds(60));
    const std::string output = first.Output();
    ASSERT_TRUE(status.has_value()) << "still running\n" << output;
    EXPECT_EQ(SanitizerReport(output), "");
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << "\n" << output;
    EXPECT_EQ(WEXITSTATUS(*status), GetParam().exitCode) << output;
    EXPECT_NE(output.find(GetParam().line), std::string::npos) << output;
    const std::int64_t partial = PartialSize(data, "trickle.zip");
    EXPECT_GT(partial, 0);
    EXPECT_LT(partial, static_cast<std::int64_t>(content.size()));
    EXPECT_LE(partial, server.BytesSent());

    // The next start asks for the rest only.
    const std::int64_t sentBefore = server.BytesSent();
    ClientProcess second;
    arguments.resize(6);
    ASSERT_TRUE(second.Start(arguments, (scratch.root / "second.log").string()));
    // The first run's connection may still drain bytes after it ended: wait for the second run's own request.
    ASSERT_TRUE(WaitFor([&] { return server.Ranges().size() >= 2 && server.BytesSent() > sentBefore; },
                        std::chrono::seconds(90)))
        << second.Output();
    second.Signal(SIGTERM);
    const auto again = second.Wait(std::chrono::seconds(60));
    ASSERT_TRUE(again.has_value()) << second.Output();
    EXPECT_EQ(SanitizerReport(second.Output()), "");
    EXPECT_TRUE(WIFEXITED(*again)) << second.Output();
    const auto ranges = server.Ranges();
    ASSERT_GE(ranges.size(), 2u);
    EXPECT_EQ(ranges.front(), "bytes=0-");
    EXPECT_EQ(ranges.back(), "bytes=" + std::to_string(partial) + "-");
}

INSTANTIATE_TEST_SUITE_P(Ends, ClientExitDuringDownloadTest,
                         ::testing::Values(EndCase{"Interrupt", SIGINT, 3, "interrupted"},
                                           EndCase{"Terminate", SIGTERM, 3, "interrupted"},
                                           EndCase{"TimeOut", 0, 2, "time-out after"}),
                         [](const auto& c) { return std::string(c.param.name); });

struct LevelCase {
    const char* level;
    bool debugShown;
    bool infoShown;
};

class ClientLogLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ClientLogLevelTest, TheOptionSetsTheLevelOfTheClientsOwnLog) {
    ASSERT_TRUE(fs::exists(ClientProcess::Executable()));
    Scratch scratch;
    ClientProcess client;
    ASSERT_TRUE(client.Start({"--data", (scratch.root / "data").string(), "--resources", Resources(), "--until",
                              "ready", "--timeout", "90", "--log-level", GetParam().level},
                             (scratch.root / "run.log").string()));
    const auto status = client.Wait(std::chrono::seconds(120));
    const std::string output = client.Output();
    ASSERT_TRUE(status.has_value()) << output;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << output;
    EXPECT_EQ(output.find("[debug]") != std::string::npos, GetParam().debugShown) << output;
    EXPECT_EQ(output.find("[info]") != std::string::npos, GetParam().infoShown) << output;
}

INSTANTIATE_TEST_SUITE_P(Levels, ClientLogLevelTest,
                         ::testing::Values(LevelCase{"debug", true, true}, LevelCase{"info", false, true},
                                           LevelCase{"warn", false, false}),
                         [](const auto& c) { return std::string(c.param.level); });

TEST(ClientSavingTest, ADataFolderThatCannotBeWrittenIsToldAsAnError) {
    ASSERT_TRUE(fs::exists(ClientProcess::Executable()));
    Scratch scratch;
    // A file where the data folder should be: nothing can be made below it, whoever runs the test.
    std::ofstream(scratch.root / "blocked") << "a file";
    ClientProcess client;
    ASSERT_TRUE(client.Start({"--data", (scratch.root / "blocked" / "data").string(), "--resources", Resources(),
                              "--until", "ready", "--timeout", "90"},
                             (scratch.root / "run.log").string()));
    const auto status = client.Wait(std::chrono::seconds(120));
    const std::string output = client.Output();
    ASSERT_TRUE(status.has_value()) << output;
    EXPECT_EQ(SanitizerReport(output), "");
    // The folder is checked before anything starts: the run ends at once as a folder that cannot be used.
    ASSERT_TRUE(WIFEXITED(*status)) << output;
    EXPECT_EQ(WEXITSTATUS(*status), 1) << output;
    EXPECT_NE(
        output.find("[error] the data folder " + (scratch.root / "blocked" / "data").string() + " cannot be made"),
        std::string::npos)
        << output;
}

} // namespace
} // namespace app_test
