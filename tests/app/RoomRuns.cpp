/*
 * Starts the programs a room test needs and reads back what they leave behind. SharedServers
 * brings up a devserver and, unless the options name another room server or none, a room server
 * wired to it; BackgroundClient runs one game-client beside them. Readiness and addresses are
 * taken from the processes' captured output, so startup is a fixed sequence of launch, wait for a
 * line, then launch the next. The free helpers search that output, the logs and the JSON reports
 * for what a test expects.
 */
#include "RoomRuns.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/RoomKey.h"

namespace app_test {

namespace fs = std::filesystem;

int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 has the kernel pick a free port; getsockname then reads which one it gave. If either
    // call fails, the result stays 0, which SharedServers::Start takes as failure.
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Searches the whole output on each pass, so text printed before the call counts too. A process
// that exits early is not noticed: the wait then lasts the full bound.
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
    // With exceptions off, a missing or cut-short report gives a discarded value, for which
    // is_object() is false.
    return nlohmann::json::parse(in, nullptr, false);
}

bool ReachedMilestone(const nlohmann::json& report, const std::string& milestone) {
    if (!report.is_object() || !report["milestones"].is_array()) return false;
    for (const auto& m : report["milestones"])
        if (m.value("name", "") == milestone) return true;
    return false;
}

std::vector<std::string> LinesHolding(const std::string& text, const std::string& fragment) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A plain substring match: "result: stage " also finds "room result: stage 306 won". A line
    // holding the fragment twice is listed once.
    for (std::string line; std::getline(in, line);)
        if (line.find(fragment) != std::string::npos) lines.push_back(line);
    return lines;
}

bool SharedServers::Start(const fs::path& folder, Options options) {
    fs::create_directories(folder);
    ownRoom_ = options.roomServer.empty();
    int roomPort = 0;
    std::string named = options.roomServer;
    if (ownRoom_) {
        // The two servers need each other's address, so the room server's port is fixed before the
        // devserver starts, and the room server starts once the devserver's address is known.
        roomPort = FreeLoopbackPort();
        if (roomPort <= 0) return false;
        named = "127.0.0.1:" + std::to_string(roomPort);
    }
    std::vector<std::string> args{"--port", "0", "--resources", TestResources()};
    if (named != "none") args.insert(args.end(), {"--room-server", named});
    // The key the devserver asks of the room server's requests, handed to both: no client file holds it.
    const std::string key = options.roomKey.empty() ? std::string(gc_test::kRoomKey) : options.roomKey;
    args.insert(args.end(), {"--room-key", key});
    devserverLog_ = folder / "devserver.log";
    args.insert(args.end(), {"--log-file", devserverLog_.string()});
    if (!devserver_.StartProgram(ClientProcess::Beside("devserver"), args, (folder / "devserver.out").string(), {}))
        return false;
    // The first line of output is the devserver's address; waiting for its newline keeps a
    // half-written address from being read.
    if (!OutputShows(devserver_, "\n", std::chrono::seconds(30))) return false;
    const std::string output = devserver_.Output();
    gameServer_ = output.substr(0, output.find('\n'));
    if (!ownRoom_) {
        roomServer_ = named == "none" ? std::string() : named;
        return true;
    }
    roomServer_ = named;
    if (!room_.StartProgram(ClientProcess::Beside("room"),
                            {"--port", std::to_string(roomPort), "--game-server", gameServer_, "--key", key,
                             "--resources", TestResources()},
                            (folder / "room.out").string(), {}))
        return false;
    return OutputShows(room_, "serving " + roomServer_, std::chrono::seconds(30));
}

SharedServers::~SharedServers() {
    // Both are signalled before either wait, so they shut down side by side.
    devserver_.Signal(SIGTERM);
    if (ownRoom_) room_.Signal(SIGTERM);
    devserver_.Wait(std::chrono::seconds(10));
    if (ownRoom_) room_.Wait(std::chrono::seconds(10));
}

std::string SharedServers::DevserverLog() const {
    std::ifstream in(devserverLog_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool BackgroundClient::Start(const fs::path& folder, const std::string& name, std::vector<std::string> arguments) {
    fs::create_directories(folder);
    log = folder / (name + ".log");
    report = folder / (name + ".json");
    arguments.insert(arguments.end(), {"--log-file", log.string(), "--report", report.string()});
    return process.Start(arguments, (folder / (name + ".out")).string());
}

int BackgroundClient::Wait(std::chrono::seconds bound) {
    const auto status = process.Wait(bound);
    // A client ended by a signal has no exit code and also gives -1, so it cannot pass for exit 0.
    if (!status || !WIFEXITED(*status)) return -1;
    return WEXITSTATUS(*status);
}

std::string BackgroundClient::Log() const {
    std::ifstream in(log, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace app_test
