// The room server under load from members in processes of their own: starts a standalone devserver and room
// server (the built programs), then member processes that each log their accounts in at the devserver, create and
// join rooms, start them and fight, sending moves of their own fighter and skill hits at a steady rate. After a
// warm-up it measures for a while and reports, for each fight mode and in all, the rooms held, the messages sent
// against those asked and the moves heard against those the sent moves ask for, the round trip of a move from its
// sender to the other members (p50, p99, max) to its arrival (the kernel's stamp: the server's part) and to its read
// (the load's own wait too), how late the load's sends went out, the members the server dropped and the hits it
// took; then the room server's CPU a message in and a delivery out (read from its /proc stat: the load's own CPU is
// apart), each of its threads' CPU and the time it waited for a core, the member processes' CPU, and the server's
// resident memory a room.
//
// The modes (--mode, one of them or "mix", the rooms taking the three in turn):
// - coop: rooms of four of a co-operative scene; the master announces the monsters of the level design's first
//   waves, every member loads ("LLoaded", then "PVEStart") and hits the monsters.
// - king: rooms of four of the king fight; every member is ready ("GReady", then "GStart"), its fighter out, and
//   hits where the rules let a hit land: the king hits the others' fighters, the others hit the king (the crown
//   moves to its killer, every member told by "King"); a fallen fighter is left until its HP comes back.
// - duel: rooms of two of the one-against-one fight ("GReady", the fighters out, "NewID", then "PVPStart"); each
//   member hits the other's fighter, leaving it a share of its HP, and fills its own fighter with an HP item when
//   it runs low, so that no side falls to 0 and ends the fight while the load runs.
// The king and one-against-one fights end at their scene's time limit (180 s from their start): a longer run sees
// them end, and the report counts the members whose fight the server ended.
//
//   bench_room_load --bin DIR [--resources DIR] [--mode coop|king|duel|mix] [--rooms N] [--rate N]
//                   [--processes N] [--seconds N] [--warm-up N] [--hit-every N] [--flush-ms N]
//                   [--server-session own|shared] [--server-nice N] [--send-ring on|off] [--work DIR]
//
// Each member process holds its share of the members on a source address of its own (127.0.1.<n>), so that no
// process nears the descriptor limit and no address runs short of ports; without --processes there are enough of
// them that none holds more than 4,000 members or sends more than 25,000 messages a second. A process's loop sends
// each member's due messages in one write, stamped as they are written, and drains each readable socket. The room
// server runs in a session of its own (--server-session shared: in the load's), so that the kernel's scheduler,
// which shares the cores among sessions, gives it its own share beside the member processes'. --server-nice sets
// that session's weight (its group's nice value, -20 to 19, written to /proc/<pid>/autogroup; root may lower it):
// a server in production does not share its machine with its members, and a negative value gives the server's
// session more of the cores when the two contend; without it the session keeps the kernel's weight. This is the
// harness's choice of how the machine is shared, never a system-wide setting. --flush-ms hands the room server its
// least time between two writes of a member's queue (else the server's default); --send-ring its road of writes
// (else its settings file's). The goals: 4,000
// rooms at 10 messages a member a second, and 1,000 rooms at 100, each with a p99 under 50 ms and no member
// dropped.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "character/data/CharacterData.h"
#include "engine/base/Log.h"
#include "net/http/HttpClient.h"
#include "net/json/JsonSerializer.h"
#include "net/socket/FrameCodec.h"
#include "progression/data/SceneStaticData.h"
#include "room/RoomTables.h"
#include "rooms/NetFighterComponents.h"
#include "rooms/RoomServerVersion.h"

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr const char* kCharacter = "1002"; // the role each account is given and fights with
constexpr const char* kSkill = "SK1002_N1";
// The co-operative design's monsters of its first two waves the master announces (its final wave's boss would end
// the fight).
constexpr std::array<const char*, 6> kSpots = {"Slime_A", "Slime_B", "Slime_C", "Slime_D", "Slime_E", "Slime_F"};
constexpr const char* kMonster = "2001";
// The battle HP item each duel account is given, and how many (the server lets a member use what it holds).
constexpr const char* kHpItem = "54";
constexpr int kHpItems = 99;
// A duel member's hits leave the other's fighter this share of its HP, and it fills its own below the second.
constexpr double kDuelFloorShare = 0.4;
constexpr double kDuelFillShare = 0.6;

enum class Fight { Coop, King, Duel };

struct Mode {
    const char* name;
    Fight fight;
    const char* scene;  // a demo scene of the fight
    const char* design; // its level design
    const char* loaded; // what a member sends once it loaded the level
    const char* start;  // what every member hears at the fight's start
};

constexpr std::array<Mode, 3> kModes = {{
    {"coop", Fight::Coop, "304", "LD_S1_1", "LLoaded", "PVEStart"},
    {"king", Fight::King, "601", "LD_KING_1", "GReady", "GStart"},
    {"duel", Fight::Duel, "651", "LD_PVP1V1_1", "GReady", "GStart"},
}};
// A member process holds at most this many members and sends at most this many messages a second, unless
// --processes says otherwise: each one stays well below a core (and its descriptors below the limit).
constexpr std::int64_t kMembersAProcess = 4'000;
constexpr std::int64_t kMessagesAProcess = 25'000;
constexpr int kMaxProcesses = 250;
// A member's heartbeat while the other rooms are set up, well within the server's idle limit.
constexpr std::int64_t kHeartbeatUs = 4'000'000;

// Times in buckets of 100 us up to 2 s; one more for longer ones.
constexpr std::size_t kBucketUs = 100;
constexpr std::size_t kBuckets = 20'000;

// A member's message more than this late is left out (and counted as missed): a member far behind does not burst.
constexpr std::int64_t kLateLimitUs = 200'000;

std::int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// The wall clock, which the kernel's arrival stamps of the members' reads are on, in microseconds.
std::int64_t RealUs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

struct Options {
    std::string bin;
    std::string resources;
    std::string work;
    int rooms = 1000;
    int rate = 10;        // messages a member a second
    int processes = 0;    // member processes: chosen from the load when not given
    int setupThreads = 3; // in each member process
    int seconds = 10;
    int warmUp = 3;
    int hitEvery = 2;          // every n-th message of a member is a hit
    std::string flushMs;       // the room server's --flush-ms, when given
    bool serverSession = true; // the room server in a session of its own (--server-session own), else the load's
    std::string serverNice;    // the weight of the server's session, when given (--server-nice)
    std::string sendRing;      // the room server's --send-ring, when given
    std::vector<int> modes{0}; // the modes the rooms take in turn (indexes of kModes)
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(
        stderr,
        "room_load: %s\nusage: bench_room_load --bin DIR [--resources DIR] [--mode coop|king|duel|mix] [--rooms N] "
        "[--rate N] [--processes N] [--setup-threads N] [--seconds N] [--warm-up N] [--hit-every N] "
        "[--flush-ms N] [--server-session own|shared] [--server-nice N] [--send-ring on|off] [--work DIR]\n",
        why);
    std::exit(1);
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) Usage("an option without its value");
        const std::string value = argv[++i];
        const auto number = [&] {
            const int n = std::atoi(value.c_str());
            if (n <= 0) Usage("a count must be a positive number");
            return n;
        };
        if (name == "--bin")
            options.bin = value;
        else if (name == "--resources")
            options.resources = value;
        else if (name == "--work")
            options.work = value;
        else if (name == "--rooms")
            options.rooms = number();
        else if (name == "--rate")
            options.rate = number();
        else if (name == "--processes")
            options.processes = number();
        else if (name == "--setup-threads")
            options.setupThreads = number();
        else if (name == "--seconds")
            options.seconds = number();
        else if (name == "--warm-up")
            options.warmUp = number();
        else if (name == "--hit-every")
            options.hitEvery = number();
        else if (name == "--flush-ms") {
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
                Usage("--flush-ms is a whole number of milliseconds");
            options.flushMs = value;
        } else if (name == "--server-session") {
            if (value != "own" && value != "shared") Usage("--server-session is own or shared");
            options.serverSession = value == "own";
        } else if (name == "--server-nice") {
            char* end = nullptr;
            const long nice = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || nice < -20 || nice > 19)
                Usage("--server-nice is a whole number from -20 to 19");
            options.serverNice = std::to_string(nice);
        } else if (name == "--send-ring") {
            if (value != "on" && value != "off") Usage("--send-ring is on or off");
            options.sendRing = value;
        } else if (name == "--mode") {
            options.modes.clear();
            for (int m = 0; m < static_cast<int>(kModes.size()); ++m)
                if (value == "mix" || value == kModes[m].name) options.modes.push_back(m);
            if (options.modes.empty()) Usage("--mode is one of coop, king, duel, mix");
        } else
            Usage("an unknown option");
    }
    if (options.bin.empty()) Usage("--bin (the folder of the built devserver and room programs) is missing");
    if (options.resources.empty()) options.resources = options.bin + "/../resources";
    if (!options.serverNice.empty() && !options.serverSession)
        Usage("--server-nice weighs the server's own session: not with --server-session shared");
    if (options.processes > kMaxProcesses) Usage("at most 250 member processes");
    if (options.rate > 1000) Usage("at most 1,000 messages a member a second");
    return options;
}

// ---- the servers ----

struct Program {
    pid_t pid = -1;
    int out = -1; // its standard output
};

// Starts a program with its standard output on a pipe and its standard error into a file; it ends when this
// process does. In a session of its own (`ownSession`) the kernel's scheduler gives it a share of the cores of its
// own, beside the member processes' share, rather than one share for the two.
Program Spawn(const std::vector<std::string>& args, const std::string& errorFile, bool ownSession) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        if (ownSession) ::setsid();
        ::dup2(fds[1], STDOUT_FILENO);
        const int error = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (error >= 0) ::dup2(error, STDERR_FILENO);
        ::close(fds[0]);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        std::perror("execv");
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// The first line a program prints (the address it serves on), waiting up to 30 s; "" when none came.
std::string FirstLine(const Program& program) {
    std::string line;
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < end) {
        pollfd fd{program.out, POLLIN, 0};
        if (::poll(&fd, 1, 100) <= 0) continue;
        char c = 0;
        if (::read(program.out, &c, 1) != 1) return {};
        if (c == '\n') return line;
        line += c;
    }
    return {};
}

void Stop(Program& program) {
    if (program.pid <= 0) return;
    ::kill(program.pid, SIGTERM);
    ::waitpid(program.pid, nullptr, 0);
    program.pid = -1;
}

int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A process's (or one of its threads') CPU time so far (user and system), in clock ticks.
std::int64_t CpuTicks(pid_t pid, const std::string& thread = {}) {
    std::ifstream file("/proc/" + std::to_string(pid) + (thread.empty() ? "" : "/task/" + thread) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    std::int64_t user = 0;
    std::int64_t system = 0;
    // After the name: state is the 3rd field, utime the 14th and stime the 15th.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::atoll(field.c_str());
        if (i == 15) system = std::atoll(field.c_str());
    }
    return user + system;
}

// A thread's CPU time so far (clock ticks) and its time runnable but waiting for a core (ns, its schedstat).
struct ThreadUse {
    std::int64_t ticks = 0;
    std::int64_t waitNs = 0;
};

// Each thread of the process, by thread id.
std::map<std::string, ThreadUse> Threads(pid_t pid) {
    std::map<std::string, ThreadUse> threads;
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* tasks = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(tasks)) {
            if (entry->d_name[0] == '.') continue;
            ThreadUse& use = threads[entry->d_name];
            use.ticks = CpuTicks(pid, entry->d_name);
            std::ifstream schedule(folder + "/" + entry->d_name + "/schedstat");
            std::int64_t running = 0;
            schedule >> running >> use.waitNs;
        }
        ::closedir(tasks);
    }
    return threads;
}

// What the threads that lived through both reads used between them, each (busiest first) and in all.
struct ThreadsUsed {
    std::vector<ThreadUse> each;
    std::int64_t ticks = 0;
    std::int64_t busiestTicks = 0;
    std::int64_t busiestWaitNs = 0;
};

ThreadsUsed Used(const std::map<std::string, ThreadUse>& before, const std::map<std::string, ThreadUse>& after) {
    ThreadsUsed used;
    for (const auto& [thread, now] : after)
        if (const auto then = before.find(thread); then != before.end())
            used.each.push_back({now.ticks - then->second.ticks, now.waitNs - then->second.waitNs});
    std::sort(used.each.begin(), used.each.end(),
              [](const ThreadUse& a, const ThreadUse& b) { return a.ticks > b.ticks; });
    for (const ThreadUse& use : used.each)
        used.ticks += use.ticks;
    if (!used.each.empty()) {
        used.busiestTicks = used.each.front().ticks;
        used.busiestWaitNs = used.each.front().waitNs;
    }
    return used;
}

std::int64_t ResidentKiB(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
    return 0;
}

// The bytes waiting in the kernel on both ends of the members' links, from /proc/net/tcp: what the server has not
// read yet of its members' messages, and what the member processes have not read yet of the server's deliveries.
struct Queues {
    std::int64_t serverUnread = 0;
    std::int64_t loadUnread = 0;
    std::int64_t links = 0;
};

Queues QueuesOf(int roomPort) {
    Queues queues;
    std::ifstream file("/proc/net/tcp");
    std::string line;
    std::getline(file, line); // the header
    while (std::getline(file, line)) {
        // "sl: local rem st tx_queue:rx_queue ...", the addresses as hex "address:port".
        std::istringstream fields(line);
        std::string slot, local, remote, state, queue;
        if (!(fields >> slot >> local >> remote >> state >> queue) || state != "01") continue;
        const auto portOf = [](const std::string& address) {
            const auto colon = address.find(':');
            return colon == std::string::npos ? -1
                                              : static_cast<int>(std::strtol(address.c_str() + colon + 1, nullptr, 16));
        };
        const auto colon = queue.find(':');
        if (colon == std::string::npos) continue;
        const std::int64_t unread = std::strtoll(queue.c_str() + colon + 1, nullptr, 16);
        if (portOf(local) == roomPort) {
            queues.serverUnread += unread;
            ++queues.links;
        } else if (portOf(remote) == roomPort)
            queues.loadUnread += unread;
    }
    return queues;
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// ---- one member process ----

struct Shared {
    std::string gameServer; // host:port of the devserver
    int roomPort = 0;
    std::string version;
    Json fighter; // a fighter's data as a client announces it
    std::int64_t fighterMaxHp = 0;
    Json monster;
    std::array<int, kModes.size()> roomSizes{}; // each mode's rooms' members, by the scene's row
};

struct Member {
    int fd = -1;
    int mode = 0; // its room's, an index of kModes
    std::string aid;
    std::string own;                        // its fighter's id
    std::vector<std::string> targets;       // the room's monsters (coop), the other members' fighters (king, duel)
    std::string king;                       // the king's fighter, as the member last heard
    std::map<std::string, std::int64_t> hp; // the fighters' HP as the member last heard it (king, duel)
    int hpItems = 0;                        // the HP items it has left (duel)
    bool filling = false;                   // an HP item is on its way
    bool ended = false;                     // the server ended its fight
    Net::FrameCodec codec{16192};
    std::string out;
    std::int64_t nextSend = 0;
    std::uint64_t sent = 0;
    bool dropped = false;
};

std::string Frame(const Json& message) {
    const std::string text = message.dump();
    const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(text.size()));
    std::string bytes(reinterpret_cast<const char*>(header.data()), header.size());
    return bytes + text;
}

bool SendAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// An id as a JSON string.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else
            out += c;
    }
    out += '"';
}

// A frame around the JSON text.
void AppendFrame(std::string& out, std::string_view text) {
    const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(text.size()));
    out.append(reinterpret_cast<const char*>(header.data()), header.size());
    out += text;
}

// A move of the member's own fighter carrying its send time ("P": ["T<microseconds>", "0.0"]), written without a
// JSON tree: the load's messages cost it little.
void AppendMove(std::string& out, std::string_view own, std::int64_t stampUs) {
    thread_local std::string text;
    text = "{\"CI\":" + std::to_string(Game::NetFighterComponents::Move) + ",\"ID\":";
    AppendQuoted(text, own);
    text += ",\"P\":[\"T" + std::to_string(stampUs) + "\",\"0.0\"],\"D\":90,\"M\":1}";
    AppendFrame(out, text);
}

// A skill hit of the member's own fighter on the target.
void AppendHit(std::string& out, std::string_view target, std::string_view own) {
    thread_local std::string text;
    text = "{\"CI\":" + std::to_string(Game::NetFighterComponents::Skill) + ",\"ID\":";
    AppendQuoted(text, target);
    text += ",\"Da\":{\"Damage\":0,\"SourceNetID\":";
    AppendQuoted(text, own);
    text += std::string(",\"SourceSkillID\":\"") + kSkill + "\",\"TriggerIndex\":0,\"ShowHitValue\":0}}";
    AppendFrame(out, text);
}

// Blocking (with the socket's receive time-out): the first message carrying the key; null when none came.
Json WaitFor(Member& member, const char* key) {
    char buffer[16384];
    for (;;) {
        Json found;
        const ssize_t n = ::recv(member.fd, buffer, sizeof buffer, 0);
        if (n <= 0) return nullptr;
        member.codec.Feed(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(buffer), static_cast<std::size_t>(n)),
            [&](std::span<const std::uint8_t> payload) {
                if (!found.is_null()) return true;
                auto message = Json::parse(payload.begin(), payload.end(), nullptr, false);
                if (message.is_object() && message.contains(key)) found = std::move(message);
                return true;
            });
        if (!found.is_null()) return found;
    }
}

int ConnectFrom(const std::string& source, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    timeval timeout{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, source.c_str(), &local.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A new account of the devserver with the fighting role (and `hpItems` battle HP items): its id and session, or
// empty ones.
std::pair<std::string, std::string> Login(Game::HttpClient& http, const std::string& gameServer, int hpItems) {
    const std::string endpoint = "http://" + gameServer + "/Router/RouterHandler.ashx";
    const Json login = {{"route", "AccountHandler.Login"}, {"data", {{"AID", ""}, {"DBID", "1"}}}};
    const auto answer = http.Post(endpoint, login.dump(), "application/json");
    const auto reply = Json::parse(answer.body, nullptr, false);
    if (!answer.Ok() || !reply.is_object() || !reply.contains("SessionID") || !reply.contains("AID")) return {};
    const std::string aid = reply["AID"].get<std::string>();
    const std::string session = reply["SessionID"].get<std::string>();
    Json items = Json::array({{{"_StaticID", "6002"}, {"RoleID", kCharacter}, {"Count", 1}}});
    if (hpItems > 0) items.push_back({{"_StaticID", kHpItem}, {"Count", hpItems}});
    const Json reward = {{"route", "ItemRewardHandler.GiveReward"},
                         {"data", {{"AID", aid}, {"SessionID", session}, {"Items", items}}}};
    if (!http.Post(endpoint, reward.dump(), "application/json").Ok()) return {};
    return {aid, session};
}

Json Spawn(const std::string& owner, const std::string& id, const Json& data, const char* character, bool monster,
           const char* spot) {
    Json r1{{"CharID", character}, {"IsMonster", monster}, {"da", data}};
    if (spot) r1["Name"] = spot;
    return {{"SpawnID", id},
            {"Index", 0},
            {"NID", owner},
            {"Serial", {{{"R1", r1}}, Json::object(), {{"Buffs", Json::array()}}, {{"P", {"0.0", "0.0"}}}}}};
}

// Sets up one room of the mode from the source address: logged-in accounts, the room created, joined and started,
// the fighters (and a co-operative room's monsters) announced and the fight started as the mode starts it. False
// (its members closed) when a step failed.
bool SetUpRoom(const Shared& shared, int modeIndex, const std::string& source, Game::HttpClient& http,
               std::vector<std::unique_ptr<Member>>& room, std::string& why) {
    const Mode& mode = kModes[modeIndex];
    const int size = shared.roomSizes[modeIndex];
    const auto fail = [&](std::string text) {
        why = std::string(mode.name) + ": " + std::move(text);
        for (auto& member : room)
            if (member->fd >= 0) ::close(member->fd);
        room.clear();
        return false;
    };
    const auto waitAll = [&](const char* key) {
        for (auto& member : room)
            if (!WaitFor(*member, key).is_object()) return false;
        return true;
    };
    const int hpItems = mode.fight == Fight::Duel ? kHpItems : 0;
    std::vector<std::string> sessions;
    for (int m = 0; m < size; ++m) {
        auto [aid, session] = Login(http, shared.gameServer, hpItems);
        if (aid.empty()) return fail("a login at the devserver failed");
        auto member = std::make_unique<Member>();
        member->mode = modeIndex;
        member->aid = aid;
        member->own = aid + "_1";
        member->hpItems = hpItems;
        member->fd = ConnectFrom(source, shared.roomPort);
        if (member->fd < 0) return fail(std::string("cannot connect to the room server: ") + std::strerror(errno));
        sessions.push_back(session);
        room.push_back(std::move(member));
    }
    const auto data = [&](int m) {
        return Json{{"AID", room[m]->aid},
                    {"Name", "Load " + room[m]->aid},
                    {"Level", 1},
                    {"RoleIDs", {kCharacter}},
                    {"Session", sessions[m]}};
    };
    if (!SendAll(room[0]->fd, Frame({{"CreateR", mode.scene},
                                     {"AID", room[0]->aid},
                                     {"Data", data(0)},
                                     {"VKY", shared.version},
                                     {"AutoMatch", false}})))
        return fail("the create was not sent");
    const Json created = WaitFor(*room[0], "CreateR");
    if (!created.is_object() || !created["CreateR"].is_object() || !created["CreateR"].contains("ID"))
        return fail("no room created");
    const std::string roomId = created["CreateR"]["ID"].get<std::string>();
    for (int m = 1; m < size; ++m) {
        SendAll(room[m]->fd,
                Frame({{"JoinR", roomId}, {"AID", room[m]->aid}, {"VKY", shared.version}, {"Data", data(m)}}));
        if (!WaitFor(*room[m], "JoinR").is_object()) return fail("a join was not answered");
    }
    SendAll(room[0]->fd, Frame({{"StartR", mode.design}}));
    for (int m = 1; m < size; ++m) {
        if (!WaitFor(*room[m], "AskStartR").is_object()) return fail("no start asked");
        SendAll(room[m]->fd, Frame({{"CanStartR", true}}));
    }
    if (!waitAll("StartR")) return fail("the room did not start");

    const auto announceFighters = [&] {
        for (auto& member : room)
            SendAll(member->fd, Frame(Spawn(member->aid, member->own, shared.fighter, kCharacter, false, nullptr)));
    };
    if (mode.fight == Fight::Coop) {
        announceFighters();
        std::vector<std::string> monsters;
        for (std::size_t i = 0; i < kSpots.size(); ++i) {
            monsters.push_back(room[0]->aid + "_" + std::to_string(i + 2));
            SendAll(room[0]->fd,
                    Frame(Spawn(room[0]->aid, monsters.back(), shared.monster, kMonster, true, kSpots[i])));
        }
        for (auto& member : room) {
            member->targets = monsters;
            SendAll(member->fd, Frame({{mode.loaded, 1}}));
        }
        if (!waitAll(mode.start)) return fail("the fight did not start");
        return true;
    }

    // The king and one-against-one fights: every member ready, then the fighters out.
    for (auto& member : room) {
        for (auto& other : room)
            if (other != member) member->targets.push_back(other->own);
        SendAll(member->fd, Frame({{mode.loaded, 1}}));
    }
    if (!waitAll(mode.start)) return fail("the fight did not start");
    announceFighters();
    if (mode.fight == Fight::King) {
        // The first king is drawn once every member's fighter is out.
        for (auto& member : room) {
            const Json king = WaitFor(*member, "King");
            if (!king.is_object() || !king["ID"].is_string()) return fail("no king was drawn");
            member->king = king["ID"].get<std::string>();
        }
        return true;
    }
    for (auto& member : room)
        SendAll(member->fd, Frame({{"NewID", member->aid}}));
    if (!waitAll("PVPStart")) return fail("the fight's sides were not all out");
    return true;
}

// Times in buckets of 100 us up to 2 s, one more for longer ones: the share below which a quantile falls.
struct Histogram {
    std::vector<std::uint64_t> buckets = std::vector<std::uint64_t>(kBuckets + 1, 0);
    std::uint64_t count = 0;
    std::int64_t maxUs = 0;

    void Add(std::int64_t us) {
        us = std::max<std::int64_t>(0, us);
        ++count;
        maxUs = std::max(maxUs, us);
        ++buckets[std::min(static_cast<std::size_t>(us) / kBucketUs, kBuckets)];
    }
    void Add(const Histogram& part) {
        count += part.count;
        maxUs = std::max(maxUs, part.maxUs);
        for (std::size_t b = 0; b < buckets.size(); ++b)
            buckets[b] += part.buckets[b];
    }
    // The time below which the share q of the samples fell, in ms (a bucket's upper end).
    double Quantile(double q) const {
        if (count == 0) return 0.0;
        const auto want = static_cast<std::uint64_t>(q * static_cast<double>(count - 1));
        std::uint64_t seen = 0;
        for (std::size_t b = 0; b < buckets.size(); ++b) {
            seen += buckets[b];
            if (seen > want) return static_cast<double>((b + 1) * kBucketUs) / 1000.0;
        }
        return static_cast<double>(maxUs) / 1000.0;
    }
    std::string Describe() const {
        // A quantile in the last bucket is only known to be past its start.
        const auto quantile = [&](double q) {
            char text[32];
            const double ms = Quantile(q);
            if (ms > static_cast<double>(kBuckets * kBucketUs) / 1000.0)
                std::snprintf(text, sizeof text, "over %.0f ms", static_cast<double>(kBuckets * kBucketUs) / 1000.0);
            else
                std::snprintf(text, sizeof text, "%.1f ms", ms);
            return std::string(text);
        };
        char text[160];
        std::snprintf(text, sizeof text, "p50 %s, p99 %s, max %.1f ms (%" PRIu64 " samples)", quantile(0.50).c_str(),
                      quantile(0.99).c_str(), static_cast<double>(maxUs) / 1000.0, count);
        return text;
    }
    void Write(std::ostream& line) const {
        line << ' ' << count << ' ' << maxUs;
        for (std::size_t b = 0; b < buckets.size(); ++b)
            if (buckets[b]) line << ' ' << b << ':' << buckets[b];
        line << " |";
    }
    static Histogram Read(std::istream& line) {
        Histogram histogram;
        line >> histogram.count >> histogram.maxUs;
        for (std::string bucket; line >> bucket && bucket != "|";) {
            const auto colon = bucket.find(':');
            if (colon == std::string::npos) continue;
            const std::size_t b = std::stoul(bucket.substr(0, colon));
            if (b <= kBuckets) histogram.buckets[b] += std::stoull(bucket.substr(colon + 1));
        }
        return histogram;
    }
};

// What a member process reports of the measure, for one mode's rooms.
struct Figures {
    std::uint64_t sent = 0;      // messages its members sent
    std::uint64_t movesSent = 0; // moves among them (each one the room's other members should hear)
    std::uint64_t missed = 0;    // messages the members were due to send and never did (the load far behind)
    std::uint64_t delivered = 0; // messages they received
    std::uint64_t dropped = 0;   // members the server closed while measuring
    std::uint64_t hits = 0;      // hits of others the server took and relayed
    std::uint64_t hitsSent = 0;  // hits its members sent
    std::uint64_t fills = 0;     // HP items its members used
    std::uint64_t ended = 0;     // members whose fight the server ended (from the start of the battle's messages)
    // The round trip of a move of another member: from its send to the kernel's arrival stamp of the read that
    // took it (the server's and the network's part), and to the read (the load's own wait for its turn too).
    Histogram arrival;
    Histogram read;
    Histogram late; // how long after their time the members' messages went out

    std::string Line() const {
        std::ostringstream line;
        line << sent << ' ' << movesSent << ' ' << missed << ' ' << delivered << ' ' << dropped << ' ' << hits << ' '
             << hitsSent << ' ' << fills << ' ' << ended;
        arrival.Write(line);
        read.Write(line);
        late.Write(line);
        return line.str();
    }
    // A line of Line() read back.
    static Figures Read(std::istringstream& line) {
        Figures figures;
        line >> figures.sent >> figures.movesSent >> figures.missed >> figures.delivered >> figures.dropped >>
            figures.hits >> figures.hitsSent >> figures.fills >> figures.ended;
        figures.arrival = Histogram::Read(line);
        figures.read = Histogram::Read(line);
        figures.late = Histogram::Read(line);
        return figures;
    }
    void Add(const Figures& part) {
        sent += part.sent;
        movesSent += part.movesSent;
        missed += part.missed;
        delivered += part.delivered;
        dropped += part.dropped;
        hits += part.hits;
        hitsSent += part.hitsSent;
        fills += part.fills;
        ended += part.ended;
        arrival.Add(part.arrival);
        read.Add(part.read);
        late.Add(part.late);
    }
};

// The send time a relayed move carries ("P": ["T<microseconds>", ...]), or -1.
std::int64_t StampOf(std::string_view text) {
    const auto at = text.find("[\"T");
    if (at == std::string_view::npos) return -1;
    std::int64_t value = 0;
    std::size_t i = at + 3;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return -1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

void WriteLine(int fd, const std::string& line) {
    std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// What the member makes of a message it heard in a king or one-against-one fight: the king (crowned at full HP,
// which no message says), the fighters' HP (the server's "HP" of one, or the "PreHP" of a relayed hit).
void Heard(Member& member, std::string_view text) {
    if (text.find("HP\"") == std::string_view::npos && text.find("\"King\"") == std::string_view::npos) return;
    const Json message = Json::parse(text, nullptr, false);
    if (!message.is_object()) return;
    const auto id = message.find("ID");
    if (id == message.end() || !id->is_string()) return;
    if (message.contains("King")) {
        member.king = id->get<std::string>();
        member.hp.erase(member.king);
    }
    if (const auto hp = message.find("HP"); hp != message.end() && hp->is_number_integer())
        member.hp[id->get<std::string>()] = hp->get<std::int64_t>();
    if (const auto damage = message.find("Da"); damage != message.end() && damage->is_object())
        if (const auto left = damage->find("PreHP"); left != damage->end() && left->is_number_integer())
            member.hp[id->get<std::string>()] = left->get<std::int64_t>();
}

// The fighter the member's next hit goes to, one the fight's rules let a hit land on; empty when there is none or
// the member's own fighter has fallen (the member moves instead).
std::string HitTarget(const Member& member, std::uint64_t n, std::int64_t duelFloor) {
    const auto hpOf = [&](const std::string& id) {
        const auto found = member.hp.find(id);
        return found == member.hp.end() ? std::numeric_limits<std::int64_t>::max() : found->second;
    };
    if (hpOf(member.own) <= 0) return {};
    switch (kModes[member.mode].fight) {
    case Fight::Coop:
        return member.targets[n % member.targets.size()];
    case Fight::King:
        // Only hits with the king on one side land; a fallen fighter waits for its HP to come back.
        if (member.king.empty()) return {};
        if (member.king != member.own) return hpOf(member.king) > 0 ? member.king : std::string();
        for (std::size_t i = 0; i < member.targets.size(); ++i)
            if (const std::string& id = member.targets[(n + i) % member.targets.size()]; hpOf(id) > 0) return id;
        return {};
    case Fight::Duel:
        // A side at 0 ends the fight: the hits leave the other side its floor.
        return hpOf(member.targets.front()) > duelFloor ? member.targets.front() : std::string();
    }
    return {};
}

// One member process: its rooms [first, last), its accounts' links from `source`. Tells the driver "ready" with
// its rooms set up, sends the battle's messages from the driver's 'g' on, measures between its 'm' and 's' and
// reports; ends on 'q'.
int MemberProcess(const Options& options, const Shared& shared, int first, int last, const std::string& source,
                  int control, int report) {
    const int epollFd = ::epoll_create1(EPOLL_CLOEXEC);
    epoll_event controlEvent{};
    controlEvent.events = EPOLLIN;
    controlEvent.data.u64 = ~0ull;
    ::epoll_ctl(epollFd, EPOLL_CTL_ADD, control, &controlEvent);

    std::mutex handMutex;
    std::vector<std::unique_ptr<Member>> handed; // rooms set up, not yet in the loop
    std::array<std::atomic<int>, kModes.size()> roomsUp{};
    std::atomic<int> roomsDone{0}; // set up or failed
    std::atomic<int> roomsFailed{0};
    std::atomic<int> nextRoom{first};
    std::mutex whyMutex;
    std::string firstWhy;
    std::vector<std::thread> setups;
    for (int t = 0; t < options.setupThreads; ++t)
        setups.emplace_back([&] {
            Game::HttpClient http(shared.gameServer);
            for (int r = nextRoom++; r < last; r = nextRoom++) {
                const int mode = options.modes[static_cast<std::size_t>(r) % options.modes.size()];
                std::vector<std::unique_ptr<Member>> room;
                std::string why;
                if (!SetUpRoom(shared, mode, source, http, room, why)) {
                    ++roomsFailed;
                    ++roomsDone;
                    std::lock_guard lock(whyMutex);
                    if (firstWhy.empty()) firstWhy = why;
                    continue;
                }
                std::lock_guard lock(handMutex);
                for (auto& member : room)
                    handed.push_back(std::move(member));
                ++roomsUp[static_cast<std::size_t>(mode)];
                ++roomsDone;
            }
        });

    std::vector<std::unique_ptr<Member>> members;
    // The members' next sends, earliest first: (time, index in members).
    using Due = std::pair<std::int64_t, std::uint32_t>;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> due;
    const std::int64_t periodUs = 1'000'000 / options.rate;
    const auto duelFloor = static_cast<std::int64_t>(static_cast<double>(shared.fighterMaxHp) * kDuelFloorShare);
    const auto duelFill = static_cast<std::int64_t>(static_cast<double>(shared.fighterMaxHp) * kDuelFillShare);
    std::mt19937 random(static_cast<unsigned>(first) * 7919u + 1u);
    std::array<Figures, kModes.size()> figures;
    bool going = false; // sending the battle's messages
    bool measuring = false;
    bool readySent = false;
    std::map<std::string, ThreadUse> threadsAtStart;
    std::vector<std::uint8_t> buffer(1 << 16);
    std::vector<epoll_event> events(4096);

    // The member's messages that are due, gathered into one send; a message later than kLateLimitUs is never sent
    // (counted as missed), so that a member far behind does not burst.
    const auto sendDue = [&](Member& member, std::int64_t now) {
        if (!going) {
            // Until every process's rooms are set up, a heartbeat keeps the link alive.
            member.nextSend = now + kHeartbeatUs;
            member.out += Frame({{"HB", 1}});
        }
        Figures& figure = figures[static_cast<std::size_t>(member.mode)];
        while (going && member.nextSend <= now) {
            if (now - member.nextSend > kLateLimitUs) {
                const std::int64_t skipped = (now - member.nextSend - kLateLimitUs) / periodUs + 1;
                member.nextSend += skipped * periodUs;
                if (measuring) figure.missed += static_cast<std::uint64_t>(skipped);
                continue;
            }
            if (measuring) figure.late.Add(now - member.nextSend);
            member.nextSend += periodUs;
            const std::uint64_t n = member.sent++;
            const auto own = member.hp.find(member.own);
            std::string target;
            if (kModes[member.mode].fight == Fight::Duel && member.hpItems > 0 && !member.filling &&
                own != member.hp.end() && own->second > 0 && own->second < duelFill) {
                // Low: an HP item fills the fighter (every member hears its HP, the filler among them).
                member.out += Frame({{"CI", Game::NetFighterComponents::Skill}, {"ID", member.own}, {"HPIt", 1}});
                --member.hpItems;
                member.filling = true;
                if (measuring) ++figure.fills;
            } else if (n % static_cast<std::uint64_t>(options.hitEvery) ==
                           static_cast<std::uint64_t>(options.hitEvery) - 1 &&
                       !(target = HitTarget(member, n, duelFloor)).empty()) {
                AppendHit(member.out, target, member.own);
                if (measuring) ++figure.hitsSent;
            } else {
                // Stamped as it is written: the time it waited for its turn is the load's, not the round trip's.
                AppendMove(member.out, member.own, RealUs());
                if (measuring) ++figure.movesSent;
            }
            if (measuring) ++figure.sent;
        }
        if (member.out.empty()) return;
        const ssize_t written = ::send(member.fd, member.out.data(), member.out.size(), MSG_NOSIGNAL);
        if (written > 0) member.out.erase(0, static_cast<std::size_t>(written));
    };

    // Takes what the member's socket holds, read by read until it is empty. Each read's arrival is the kernel's
    // stamp of the last packet it took (so a frame's is at most late, never early).
    const auto receive = [&](Member& member) {
        Figures& figure = figures[static_cast<std::size_t>(member.mode)];
        const bool scored = kModes[member.mode].fight != Fight::Coop;
        for (;;) {
            iovec part{buffer.data(), buffer.size()};
            alignas(cmsghdr) char stamps[CMSG_SPACE(sizeof(timespec))];
            msghdr header{};
            header.msg_iov = &part;
            header.msg_iovlen = 1;
            header.msg_control = stamps;
            header.msg_controllen = sizeof stamps;
            const ssize_t n = ::recvmsg(member.fd, &header, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                member.dropped = true;
                ::epoll_ctl(epollFd, EPOLL_CTL_DEL, member.fd, nullptr);
                ::close(member.fd);
                if (measuring) ++figure.dropped;
                return;
            }
            if (n < 0) return;
            const std::int64_t read = RealUs();
            std::int64_t arrived = read;
            for (cmsghdr* c = CMSG_FIRSTHDR(&header); c; c = CMSG_NXTHDR(&header, c))
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
                    timespec at{};
                    std::memcpy(&at, CMSG_DATA(c), sizeof at);
                    arrived = static_cast<std::int64_t>(at.tv_sec) * 1'000'000 + at.tv_nsec / 1000;
                }
            member.codec.Feed(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(n)),
                              [&](std::span<const std::uint8_t> payload) {
                                  const std::string_view text(reinterpret_cast<const char*>(payload.data()),
                                                              payload.size());
                                  const std::int64_t stamp = StampOf(text);
                                  if (stamp <= 0) {
                                      if (scored) {
                                          Heard(member, text);
                                          // Its own item came back: the HP is in.
                                          if (member.filling && text.find("\"HPIt\"") != std::string_view::npos &&
                                              text.find("\"" + member.own + "\"") != std::string_view::npos)
                                              member.filling = false;
                                      }
                                      if (going && !member.ended &&
                                          (text.find("\"GameOver\"") != std::string_view::npos ||
                                           text.find("\"IsWin\"") != std::string_view::npos)) {
                                          member.ended = true;
                                          ++figure.ended;
                                      }
                                  }
                                  if (!measuring) return true;
                                  ++figure.delivered;
                                  if (stamp <= 0) {
                                      if (text.find("\"Da\"") != std::string_view::npos) ++figure.hits;
                                      return true;
                                  }
                                  figure.arrival.Add(arrived - stamp);
                                  figure.read.Add(read - stamp);
                                  return true;
                              });
            if (static_cast<std::size_t>(n) < buffer.size()) return;
        }
    };

    for (;;) {
        {
            std::lock_guard lock(handMutex);
            for (auto& member : handed) {
                ::fcntl(member->fd, F_SETFL, ::fcntl(member->fd, F_GETFL) | O_NONBLOCK);
                int yes = 1;
                ::setsockopt(member->fd, SOL_SOCKET, SO_TIMESTAMPNS, &yes, sizeof yes);
                member->nextSend = NowUs() + static_cast<std::int64_t>(random() % kHeartbeatUs);
                epoll_event event{};
                event.events = EPOLLIN;
                event.data.u64 = members.size();
                ::epoll_ctl(epollFd, EPOLL_CTL_ADD, member->fd, &event);
                due.push({member->nextSend, static_cast<std::uint32_t>(members.size())});
                members.push_back(std::move(member));
            }
            handed.clear();
        }
        if (!readySent && roomsDone == last - first) {
            for (auto& thread : setups)
                thread.join();
            setups.clear();
            std::string line = "ready";
            for (const auto& up : roomsUp)
                line += " " + std::to_string(up.load());
            WriteLine(report, line + " " + std::to_string(roomsFailed.load()) + " " + firstWhy);
            readySent = true;
        }
        std::int64_t now = NowUs();
        while (!due.empty() && due.top().first <= now) {
            const std::uint32_t index = due.top().second;
            due.pop();
            Member& member = *members[index];
            if (member.dropped) continue;
            sendDue(member, now);
            due.push({member.nextSend, index});
        }
        // Wait for the sockets until the next send is due (at most 50 ms: the set-up threads hand rooms over).
        now = NowUs();
        const std::int64_t waitUs = due.empty() ? 50'000 : std::clamp<std::int64_t>(due.top().first - now, 0, 50'000);
        const timespec wait{0, static_cast<long>(waitUs * 1000)};
        const int ready = ::epoll_pwait2(epollFd, events.data(), static_cast<int>(events.size()), &wait, nullptr);
        for (int i = 0; i < ready; ++i) {
            if (events[i].data.u64 == ~0ull) {
                char command = 0;
                if (::read(control, &command, 1) != 1) command = 'q';
                if (command == '\n') continue;
                if (command == 'g') {
                    going = true;
                    const std::int64_t at = NowUs();
                    due = {};
                    for (std::uint32_t m = 0; m < members.size(); ++m) {
                        members[m]->nextSend = at + static_cast<std::int64_t>(random() % periodUs);
                        due.push({members[m]->nextSend, m});
                    }
                } else if (command == 'm') {
                    for (Figures& figure : figures) {
                        const std::uint64_t ended = figure.ended;
                        figure = Figures{};
                        figure.ended = ended;
                    }
                    threadsAtStart = Threads(::getpid());
                    measuring = true;
                } else if (command == 's') {
                    measuring = false;
                    for (std::size_t m = 0; m < figures.size(); ++m)
                        WriteLine(report, "figures " + std::to_string(m) + " " + figures[m].Line());
                    const ThreadsUsed used = Used(threadsAtStart, Threads(::getpid()));
                    WriteLine(report, "cpu " + std::to_string(used.ticks) + " " + std::to_string(used.busiestTicks) +
                                          " " + std::to_string(used.busiestWaitNs));
                } else {
                    for (auto& member : members)
                        if (!member->dropped) ::close(member->fd);
                    return 0;
                }
                continue;
            }
            Member& member = *members[events[i].data.u64];
            if (!member.dropped) receive(member);
        }
    }
}

// ---- the driver ----

struct Child {
    pid_t pid = -1;
    int control = -1;
    FILE* report = nullptr;
};

std::string ReadLine(FILE* file) {
    std::string line;
    for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file))
        line += static_cast<char>(c);
    return line;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    std::string work = options.work;
    if (work.empty()) {
        char folder[] = "/tmp/room-load.XXXXXX";
        if (!::mkdtemp(folder)) Usage("cannot make a work folder");
        work = folder;
    }
    ::mkdir(work.c_str(), 0755);
    std::fprintf(stderr, "room_load: logs in %s\n", work.c_str());

    eng::log::SetLevel("warn");
    room::RoomTables::Load(options.resources);
    {
        std::ifstream keys(options.resources + "/StaticData/JsonKey.txt", std::ios::binary);
        std::ostringstream text;
        text << keys.rdbuf();
        Game::JsonSerializer::ReadMatchString(text.str());
    }
    Shared shared;
    shared.version = std::string(Game::RoomServerVersion::Value());
    {
        Game::CharacterData fighter;
        fighter.Init(kCharacter);
        shared.fighter = Game::JsonSerializer::SerializeToJson(fighter);
        // The HP the server's book gives the announced fighter.
        fighter.ResetAttribute();
        shared.fighterMaxHp = fighter.MaxHP();
        Game::CharacterData monster;
        monster.Init(kMonster);
        shared.monster = Game::JsonSerializer::SerializeToJson(monster);
    }

    for (std::size_t m = 0; m < kModes.size(); ++m) {
        const auto scene = Game::SceneStaticData::GetStaticData(kModes[m].scene);
        if (!scene) Usage("the resources hold no scene of a fight mode");
        shared.roomSizes[m] = scene->PlayerCount();
    }

    std::int64_t memberCount = 0;
    for (int r = 0; r < options.rooms; ++r)
        memberCount += shared.roomSizes[static_cast<std::size_t>(options.modes[r % options.modes.size()])];
    const auto ceilDivide = [](std::int64_t a, std::int64_t b) { return static_cast<int>((a + b - 1) / b); };
    const int processes =
        options.processes > 0
            ? options.processes
            : std::min(kMaxProcesses, std::max({2, ceilDivide(memberCount, kMembersAProcess),
                                                ceilDivide(memberCount * options.rate, kMessagesAProcess)}));
    {
        // Each member is a descriptor; the process keeps a few more of its own.
        rlimit files{};
        ::getrlimit(RLIMIT_NOFILE, &files);
        const std::int64_t mostMembers = ceilDivide(memberCount, processes) + 4;
        if (files.rlim_cur != RLIM_INFINITY && mostMembers + 64 > static_cast<std::int64_t>(files.rlim_cur))
            Usage("a member process would hold more members than its descriptor limit allows: more --processes");
    }

    shared.roomPort = FreePort();
    const std::string roomAddress = "127.0.0.1:" + std::to_string(shared.roomPort);
    std::random_device device;
    char key[33];
    std::snprintf(key, sizeof key, "%08x%08x%08x%08x", device(), device(), device(), device());

    Program devserver = Spawn({options.bin + "/devserver", "--port", "0", "--resources", options.resources,
                               "--room-server", roomAddress, "--room-key", key, "--log-level", "warn"},
                              work + "/devserver.log", false);
    shared.gameServer = FirstLine(devserver);
    if (shared.gameServer.empty()) {
        std::fprintf(stderr, "room_load: the devserver did not start (see %s/devserver.log)\n", work.c_str());
        Stop(devserver);
        return 3;
    }
    std::vector<std::string> roomArgs = {options.bin + "/room",
                                         "--port",
                                         std::to_string(shared.roomPort),
                                         "--game-server",
                                         shared.gameServer,
                                         "--key",
                                         key,
                                         "--resources",
                                         options.resources,
                                         "--log-level",
                                         "warn"};
    if (!options.flushMs.empty()) roomArgs.insert(roomArgs.end(), {"--flush-ms", options.flushMs});
    if (!options.sendRing.empty()) roomArgs.insert(roomArgs.end(), {"--send-ring", options.sendRing});
    Program server = Spawn(roomArgs, work + "/room.log", options.serverSession);
    if (FirstLine(server).empty()) {
        std::fprintf(stderr, "room_load: the room server did not start (see %s/room.log)\n", work.c_str());
        Stop(server);
        Stop(devserver);
        return 3;
    }
    // The server made its session before it printed its address; its session's weight is set now, before any load.
    std::string serverWeight = "the kernel's weight";
    if (!options.serverNice.empty()) {
        const std::string path = "/proc/" + std::to_string(server.pid) + "/autogroup";
        if (std::ofstream group(path); !(group << options.serverNice << '\n') || !group.flush()) {
            std::fprintf(stderr, "room_load: cannot set the server session's nice value in %s: %s\n", path.c_str(),
                         std::strerror(errno));
            Stop(server);
            Stop(devserver);
            return 3;
        }
        std::ifstream group(path);
        std::getline(group, serverWeight);
    }
    std::string loadWeight;
    if (std::ifstream group("/proc/self/autogroup"); group) std::getline(group, loadWeight);
    const std::int64_t residentAtStart = ResidentKiB(server.pid);
    std::fprintf(stderr, "room_load: devserver %s (process %d), room server %s (process %d)\n",
                 shared.gameServer.c_str(), static_cast<int>(devserver.pid), roomAddress.c_str(),
                 static_cast<int>(server.pid));

    const auto setupStart = Clock::now();
    std::vector<Child> children;
    for (int p = 0; p < processes; ++p) {
        int control[2];
        int report[2];
        if (::pipe(control) != 0 || ::pipe(report) != 0) Usage("cannot make a pipe");
        const int first = options.rooms * p / processes;
        const int last = options.rooms * (p + 1) / processes;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(control[1]);
            ::close(report[0]);
            for (const Child& child : children) {
                ::close(child.control);
                std::fclose(child.report);
            }
            ::close(devserver.out);
            ::close(server.out);
            const std::string source = "127.0.1." + std::to_string(p + 1);
            ::_exit(MemberProcess(options, shared, first, last, source, control[0], report[1]));
        }
        ::close(control[0]);
        ::close(report[1]);
        children.push_back({pid, control[1], ::fdopen(report[0], "r")});
    }
    std::array<int, kModes.size()> heldOf{};
    int held = 0;
    int failed = 0;
    for (Child& child : children) {
        std::istringstream line(ReadLine(child.report));
        std::string word;
        line >> word;
        for (int& modeHeld : heldOf) {
            int roomsUp = 0;
            line >> roomsUp;
            modeHeld += roomsUp;
            held += roomsUp;
        }
        int roomsFailed = 0;
        line >> roomsFailed;
        failed += roomsFailed;
        std::string why;
        std::getline(line, why);
        if (roomsFailed) std::fprintf(stderr, "room_load: %d rooms failed to set up:%s\n", roomsFailed, why.c_str());
    }
    const double setupSeconds = std::chrono::duration<double>(Clock::now() - setupStart).count();
    for (const Child& child : children)
        WriteLine(child.control, "g");
    std::this_thread::sleep_for(std::chrono::seconds(options.warmUp));

    const std::string loadBefore = LoadAverage();
    for (const Child& child : children)
        WriteLine(child.control, "m");
    const std::int64_t cpuBefore = CpuTicks(server.pid);
    const auto threadsBefore = Threads(server.pid);
    const auto measureStart = Clock::now();
    // The kernel's queues on both ends, looked at a quarter, half and three quarters into the measure (a look at
    // tens of thousands of sockets takes a while on a busy machine).
    Queues queued;
    int looks = 0;
    for (int quarter = 1; quarter <= 3; ++quarter) {
        std::this_thread::sleep_until(measureStart + std::chrono::milliseconds(250 * options.seconds * quarter));
        const Queues now = QueuesOf(shared.roomPort);
        queued.serverUnread += now.serverUnread;
        queued.loadUnread += now.loadUnread;
        queued.links += now.links;
        ++looks;
    }
    std::this_thread::sleep_until(measureStart + std::chrono::seconds(options.seconds));
    const std::int64_t cpuAfter = CpuTicks(server.pid);
    const ThreadsUsed serverThreads = Used(threadsBefore, Threads(server.pid));
    const double measured = std::chrono::duration<double>(Clock::now() - measureStart).count();
    for (const Child& child : children)
        WriteLine(child.control, "s");
    const std::int64_t residentHeld = ResidentKiB(server.pid);

    std::array<Figures, kModes.size()> byMode;
    std::int64_t loadTicks = 0;
    std::int64_t busiestLoad = 0;     // the most CPU one member process used
    std::int64_t busiestLoop = 0;     // and one process's busiest thread (its loop)
    std::int64_t busiestLoopWait = 0; // and the longest a loop waited for a core
    for (Child& child : children)
        for (;;) {
            std::istringstream line(ReadLine(child.report));
            std::string word;
            line >> word;
            if (word == "figures") {
                std::size_t m = kModes.size();
                line >> m;
                if (m < kModes.size()) byMode[m].Add(Figures::Read(line));
                continue;
            }
            std::int64_t ticks = 0;
            std::int64_t loopTicks = 0;
            std::int64_t loopWaitNs = 0;
            if (word == "cpu" && line >> ticks >> loopTicks >> loopWaitNs) {
                loadTicks += ticks;
                busiestLoad = std::max(busiestLoad, ticks);
                busiestLoop = std::max(busiestLoop, loopTicks);
                busiestLoopWait = std::max(busiestLoopWait, loopWaitNs);
            }
            break;
        }
    Figures total;
    for (const Figures& part : byMode)
        total.Add(part);
    for (const Child& child : children)
        WriteLine(child.control, "q");
    for (Child& child : children) {
        ::waitpid(child.pid, nullptr, 0);
        std::fclose(child.report);
        ::close(child.control);
    }
    Stop(server);
    Stop(devserver);

    const double ticksPerSecond = static_cast<double>(::sysconf(_SC_CLK_TCK));
    const double serverCpuUs = static_cast<double>(cpuAfter - cpuBefore) / ticksPerSecond * 1e6;
    std::string modeNames;
    for (int m : options.modes)
        modeNames += std::string(modeNames.empty() ? "" : ", ") + kModes[m].name;
    std::printf("rooms %d of %d set up (%d failed) in %.1f s; modes %s; %d messages a member a second, %d member "
                "processes; the room server in %s (%s; the load's: %s)\n",
                held, options.rooms, failed, setupSeconds, modeNames.c_str(), options.rate, processes,
                options.serverSession ? "a session of its own" : "the load's session", serverWeight.c_str(),
                loadWeight.c_str());
    const auto perSecond = [&](std::uint64_t count) { return static_cast<double>(count) / measured; };
    const auto share = [](double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
    // Each mode's rooms, then all of them.
    const auto describe = [&](const char* name, int rooms, int size, const Figures& f) {
        const double asked = static_cast<double>(rooms) * size * options.rate;
        std::printf("%s: %d rooms held; members dropped %" PRIu64 "; fights ended by the server %" PRIu64 " members\n",
                    name, rooms, f.dropped, f.ended);
        std::printf("%s: messages in %.0f/s of %.0f/s asked (%.1f%%; %.0f/s missed, the load too far behind), "
                    "deliveries %.0f/s; moves heard %.0f/s of the %.0f/s the moves sent ask (%.1f%%)\n",
                    name, perSecond(f.sent), asked, share(perSecond(f.sent), asked), perSecond(f.missed),
                    perSecond(f.delivered), perSecond(f.arrival.count), perSecond(f.movesSent) * (size - 1),
                    share(static_cast<double>(f.arrival.count), static_cast<double>(f.movesSent) * (size - 1)));
        std::printf("%s: round trip of a move to its arrival: %s\n", name, f.arrival.Describe().c_str());
        std::printf("%s: round trip of a move to its read (the load's own wait too): %s\n", name,
                    f.read.Describe().c_str());
        std::printf("%s: the load's sends after their time: %s\n", name, f.late.Describe().c_str());
        // A hit the server takes reaches every other member of the room; one it refuses reaches none.
        if (size < 2) return;
        const double taken = static_cast<double>(f.hits) / (size - 1);
        std::printf(
            "%s: hits %.0f/s sent, %.0f/s taken and relayed (%.1f%% of those sent); HP items used %" PRIu64 "\n", name,
            perSecond(f.hitsSent), taken / measured, share(taken, static_cast<double>(f.hitsSent)), f.fills);
    };
    for (int m : options.modes)
        describe(kModes[m].name, heldOf[m], shared.roomSizes[m], byMode[m]);
    if (options.modes.size() > 1) {
        std::printf("all: %.0f messages in/s, %.0f deliveries/s; members dropped %" PRIu64 "\n", perSecond(total.sent),
                    perSecond(total.delivered), total.dropped);
        std::printf("all: round trip of a move to its arrival: %s\n", total.arrival.Describe().c_str());
        std::printf("all: round trip of a move to its read: %s\n", total.read.Describe().c_str());
    }
    const auto cores = [&](std::int64_t ticks) {
        return static_cast<double>(ticks) / ticksPerSecond / measured * 100.0;
    };
    const auto waited = [&](std::int64_t ns) { return static_cast<double>(ns) / 1e9 / measured * 100.0; };
    std::printf("measured %.1f s\n", measured);
    std::printf("room server CPU: %.0f%% of a core, %.2f us a message in, %.2f us a delivery\n",
                serverCpuUs / measured / 1e4, total.sent ? serverCpuUs / static_cast<double>(total.sent) : 0.0,
                total.delivered ? serverCpuUs / static_cast<double>(total.delivered) : 0.0);
    std::printf("room server's threads (%% of a core used / %% of the time runnable but waiting for a core):");
    for (const ThreadUse& thread : serverThreads.each)
        if (cores(thread.ticks) >= 1.0) std::printf(" %.0f/%.0f", cores(thread.ticks), waited(thread.waitNs));
    std::printf("\n");
    if (looks > 0) {
        const double links = static_cast<double>(queued.links) / looks;
        std::printf("unread in the kernel, on average of %d looks: by the server %.0f KiB (%.2f KiB a link), by the "
                    "load processes %.0f KiB (%.2f KiB a link)\n",
                    looks, static_cast<double>(queued.serverUnread) / looks / 1024.0,
                    links > 0 ? static_cast<double>(queued.serverUnread) / looks / 1024.0 / links : 0.0,
                    static_cast<double>(queued.loadUnread) / looks / 1024.0,
                    links > 0 ? static_cast<double>(queued.loadUnread) / looks / 1024.0 / links : 0.0);
    }
    std::printf("load processes: %.0f%% of a core in all; the busiest process %.0f%%, the busiest loop %.0f%% (its "
                "longest wait for a core %.0f%% of the time)\n",
                cores(loadTicks), cores(busiestLoad), cores(busiestLoop), waited(busiestLoopWait));
    std::printf("room server memory: %.1f KiB a room (%" PRId64 " KiB resident, %" PRId64 " KiB at start)\n",
                held ? static_cast<double>(residentHeld - residentAtStart) / held : 0.0, residentHeld, residentAtStart);
    std::printf("machine load (1, 5, 15 min) at the measure's start: %s, at its end: %s\n", loadBefore.c_str(),
                LoadAverage().c_str());
    return total.dropped == 0 && failed == 0 ? 0 : 2;
}
