// The room program: its command line, and a run that serves a member until SIGTERM.
#include "RoomTestSupport.h"

#include <csignal>
#include <sys/wait.h>

#include "support/ChildProcess.h"

namespace room_test {
namespace {

// One row of the table below. The name becomes part of the generated test's name, so it must be
// unique and hold only letters and digits.
struct ProgramCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
};

class RoomProgramLine : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(RoomProgramLine, ExitsAsTheTableSays) {
    const auto run = gc_test::RunProcess(gc_test::BuildExecutable("room"), GetParam().arguments, 30);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.Describe();
}

// Each row expecting 1 spoils one thing and keeps the rest of its arguments in form: 70000, for
// one, is above 65535, the highest TCP port.
INSTANTIATE_TEST_SUITE_P(
    Program, RoomProgramLine,
    ::testing::Values(
        ProgramCase{"Help", {"--help"}, 0}, ProgramCase{"NoGameServer", {"--key", "k"}, 1},
        ProgramCase{"NoKey", {"--game-server", "127.0.0.1:1"}, 1},
        ProgramCase{"PortOutOfRange", {"--game-server", "127.0.0.1:1", "--key", "k", "--port", "70000"}, 1},
        ProgramCase{
            "NoSuchResources", {"--game-server", "127.0.0.1:1", "--key", "k", "--resources", "/no/such/dir"}, 1}),
    [](const ::testing::TestParamInfo<ProgramCase>& row) { return std::string(row.param.name); });

TEST(RoomProgram, ServesUntilSigtermAndPrintsItsAddress) {
    gc_test::ChildProcess child;
    // The process id keeps test processes running at the same time from sharing one output file.
    const auto output = std::filesystem::temp_directory_path() / ("room-program-" + std::to_string(::getpid()));
    // Port 0 lets the system pick a free port, so the real number has to be read from the output.
    ASSERT_TRUE(child.Start(gc_test::BuildExecutable("room"),
                            {"--game-server", "127.0.0.1:1", "--key", "k", "--port", "0"}, output));
    int port = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (port == 0 && std::chrono::steady_clock::now() < end) {
        const std::string text = child.Output();
        const auto at = text.find("127.0.0.1:");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            port = std::atoi(text.c_str() + at + std::string("127.0.0.1:").size());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_GT(port, 0) << child.Output();
    RoomPeer member(port);
    member.Send({{"Ping", 5}});
    EXPECT_TRUE(member.WaitFor("Ping").is_object());
    child.Signal(SIGTERM);
    const auto status = child.Wait(std::chrono::seconds(10));
    ASSERT_TRUE(status.has_value());
    // A process killed by SIGTERM's default action fails WIFEXITED, so this passes only if the
    // program handles the signal and exits with 0.
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << child.Output();
    std::filesystem::remove(output);
}

} // namespace
} // namespace room_test
