// Two game-client runs on one development server and one room server, each a process of its own: one creates a
// co-operative room and starts it once the other has joined, the other joins the room the list shows; both fight
// the room battle automatically and stop at its result.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"

namespace app_test {

namespace {

namespace fs = std::filesystem;

// The co-operative stage the runs play: opened to a new account in the test's copy of the resources (the demo
// stage asks for a level a first run does not have).
constexpr const char* kOpenedStage = "306";

// A port free on the loopback address now, for a server started with it next.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// The stage's fight length in the test's copy: the room server ends the fight (as lost) when it runs out, so a
// room whose hits do no damage still ends; the two members fell the demo monsters in a few seconds.
constexpr const char* kShortLimitSeconds = "60";

// The index of the named column in the table's header row, or the row's size when it has none.
std::size_t Column(const std::vector<std::string>& header, const std::string& name) {
    std::size_t c = 0;
    while (c < header.size() && header[c] != name)
        ++c;
    return c;
}

// The resources copied under `folder`, with the stage's lowest level at 1 and its time limit short.
fs::path ResourcesWithStageOpened(const fs::path& folder) {
    const fs::path copy = folder / "resources";
    fs::copy(TestResources(), copy, fs::copy_options::recursive);
    const fs::path table = copy / "StaticData" / "SCENE.txt";
    std::ifstream in(table, std::ios::binary);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, ',');)
            cells.push_back(cell);
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        rows.push_back(std::move(cells));
    }
    in.close();
    if (rows.empty()) return copy;
    const std::size_t minLevel = Column(rows[0], "MinLevel");
    const std::size_t limitTime = Column(rows[0], "LimitTime");
    std::ofstream out(table, std::ios::binary | std::ios::trunc);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto& cells = rows[r];
        if (r > 0 && !cells.empty() && cells[0] == kOpenedStage) {
            if (minLevel < cells.size()) cells[minLevel] = "1";
            if (limitTime < cells.size()) cells[limitTime] = kShortLimitSeconds;
        }
        for (std::size_t c = 0; c < cells.size(); ++c)
            out << (c ? "," : "") << cells[c];
        out << "\n";
    }
    return copy;
}

// Waits on real time until the process's output holds the text.
bool OutputShows(const ClientProcess& process, const std::string& text, std::chrono::seconds bound) {
    const auto until = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < until) {
        if (process.Output().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

nlohmann::json ReadReport(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

bool Reached(const nlohmann::json& report, const std::string& milestone) {
    if (!report.is_object() || !report["milestones"].is_array()) return false;
    for (const auto& m : report["milestones"])
        if (m.value("name", "") == milestone) return true;
    return false;
}

TEST(RoomPlayRunTest, ACreatingAndAJoiningRunMeetInOneRoomAndBothReachItsResult) {
    ScratchFolder scratch;
    const fs::path resources = ResourcesWithStageOpened(scratch.path());
    // No packaged set: the runs read the design tables of the copy.
    const fs::path noPackages = scratch.path() / "no-packages";
    fs::create_directories(noPackages);
    const int roomPort = FreePort();
    ASSERT_GT(roomPort, 0);
    const std::string roomAddress = "127.0.0.1:" + std::to_string(roomPort);

    ClientProcess devserver;
    ASSERT_TRUE(devserver.StartProgram(ClientProcess::Beside("devserver"),
                                       {"--port", "0", "--resources", resources.string(), "--room-server", roomAddress,
                                        "--log-file", (scratch.path() / "devserver.log").string()},
                                       (scratch.path() / "devserver.out").string(), {}))
        << devserver.Output();
    ASSERT_TRUE(OutputShows(devserver, "\n", std::chrono::seconds(20))) << devserver.Output();
    const std::string output = devserver.Output();
    const std::string gameServer = output.substr(0, output.find('\n'));

    ClientProcess roomServer;
    ASSERT_TRUE(roomServer.StartProgram(
        ClientProcess::Beside("room"),
        {"--port", std::to_string(roomPort), "--game-server", gameServer, "--resources", resources.string()},
        (scratch.path() / "room.out").string(), {}))
        << roomServer.Output();
    ASSERT_TRUE(OutputShows(roomServer, "serving " + roomAddress, std::chrono::seconds(20))) << roomServer.Output();

    struct Run {
        const char* play;
        const char* name;
        ClientProcess process;
        fs::path report;
    };
    Run runs[] = {{"create", "Creator", {}, {}}, {"join", "Joiner", {}, {}}};
    for (Run& run : runs) {
        const fs::path folder = scratch.path() / run.play;
        run.report = folder / "report.json";
        ASSERT_TRUE(run.process.Start({"--server",     gameServer,
                                       "--room",       roomAddress,
                                       "--resources",  resources.string(),
                                       "--streaming",  noPackages.string(),
                                       "--data",       (folder / "data").string(),
                                       "--name",       run.name,
                                       "--auto-fight", "--fast",
                                       "--room-play",  run.play,
                                       "--timeout",    "120",
                                       "--report",     run.report.string()},
                                      (scratch.path() / (std::string(run.play) + ".log")).string()))
            << run.process.Output();
    }
    for (Run& run : runs) {
        SCOPED_TRACE(run.play);
        const auto status = run.process.Wait(std::chrono::seconds(150));
        ASSERT_TRUE(status.has_value()) << "still running\n" << run.process.Output();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << run.process.Output();
        EXPECT_TRUE(Reached(ReadReport(run.report), "room-result")) << run.process.Output();
        EXPECT_EQ(SanitizerReport(run.process.Output()), "");
    }
    const std::string roomLog = roomServer.Output();
    EXPECT_NE(roomLog.find("started with 2 members"), std::string::npos) << roomLog;
    // The hits do damage (the room server computes it), so the members win before the time runs out.
    EXPECT_NE(roomLog.find("is won"), std::string::npos) << roomLog;
    devserver.Signal(SIGTERM);
    roomServer.Signal(SIGTERM);
}

} // namespace

} // namespace app_test
