// The room server under load, on real loopback sockets with the relay's filtering and the HP bookkeeping on: rooms
// of four members, each member sending ten battle messages a second (movements of its fighter and hits on the
// others' fighters). Reports the 99th-percentile time from a member's send to another member's receipt, and the
// messages the server relays a second. The rooms one server holds are the most rooms whose p99 stays under 50 ms.
//
// Beside it: the wall time of many rooms created at once, each member checked with the in-process development
// server over HTTP (goal: 200 rooms in under 2 s in this build), and the memory that links which never enter a room
// hold while each sends half of a large frame (goal: under 16 MB for 60 such links).

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "character/data/CharacterData.h"
#include "devserver/DevServer.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/LogSink.h"
#include "net/http/HttpClient.h"
#include "net/json/JsonSerializer.h"
#include "net/socket/FrameCodec.h"
#include "room/GameServerLink.h"
#include "room/RoomServer.h"
#include "room/RoomTables.h"
#include "rooms/RoomServerVersion.h"

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

std::int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

class AnyMember final : public room::GameServerLink {
public:
    void CheckMember(const std::string&, const std::string&, CheckDone done) override { done({Check::Confirmed, {}}); }
    void AIAccounts(int, AccountsDone done) override { done({}); }
    void ReportRoom(const std::string&) override {}
};

// A started room server whose game server confirms every member; none (the benchmark skipped) when it cannot listen.
std::unique_ptr<room::RoomServer> AnyMemberServer(benchmark::State& state) {
    room::RoomServerOptions options;
    options.gameServer = std::make_shared<AnyMember>();
    auto server = std::make_unique<room::RoomServer>(std::move(options));
    if (server->Start()) return server;
    state.SkipWithError("the room server cannot listen");
    return nullptr;
}

// One member's socket: blocking for the lobby, non-blocking for the battle.
struct Member {
    int fd = -1;
    std::string aid;
    Net::FrameCodec codec{16192};
    std::vector<std::string> others; // the other members' fighters
    std::int64_t nextSend = 0;
    int sent = 0;

    void Frame(const Json& message) const {
        const std::string text = message.dump();
        const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(text.size()));
        std::string bytes(reinterpret_cast<const char*>(header.data()), header.size());
        bytes += text;
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
    // Blocking: reads until a message with the key arrives.
    bool WaitFor(const char* key) {
        char buffer[16384];
        for (;;) {
            bool found = false;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            codec.Feed(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(buffer),
                                                     static_cast<std::size_t>(n)),
                       [&](std::span<const std::uint8_t> payload) {
                           const auto message = Json::parse(payload.begin(), payload.end(), nullptr, false);
                           if (message.is_object() && message.contains(key)) found = true;
                           return true;
                       });
            if (found) return true;
        }
    }
};

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return fd;
}

Json MemberData(const std::string& aid) {
    return {{"AID", aid}, {"Name", aid}, {"Session", "s-" + aid}};
}

// The time stamp a battle message carries (microseconds), or -1.
std::int64_t StampOf(std::string_view text) {
    constexpr std::string_view mark = "\"T";
    const auto at = text.find(mark);
    if (at == std::string_view::npos) return -1;
    std::int64_t value = 0;
    std::size_t i = at + mark.size();
    while (i < text.size() && (text[i] < '0' || text[i] > '9'))
        ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

void BM_RoomServerRooms(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    static const bool loaded = [] {
        eng::log::SetLevel("warn");
        room::RoomTables::Load(eng::Folders::Resources());
        Game::JsonSerializer::ReadMatchString("Data,da\nEndTime,et\n");
        return true;
    }();
    (void)loaded;
    Game::CharacterData fighter;
    fighter.Init("1002");
    const Json fighterData = Game::JsonSerializer::SerializeToJson(fighter);

    const auto started = AnyMemberServer(state);
    if (!started) return;
    room::RoomServer& server = *started;
    const std::string version(Game::RoomServerVersion::Value());
    std::vector<std::unique_ptr<Member>> members;
    for (int r = 0; r < rooms; ++r) {
        std::vector<Member*> room;
        for (int m = 0; m < 4; ++m) {
            auto member = std::make_unique<Member>();
            member->fd = Connect(server.Port());
            member->aid = std::to_string(2'000'000 + r * 10 + m);
            room.push_back(member.get());
            members.push_back(std::move(member));
        }
        room[0]->Frame(
            {{"CreateR", "304"}, {"AID", room[0]->aid}, {"Data", MemberData(room[0]->aid)}, {"VKY", version}});
        room[0]->WaitFor("CreateR");
        for (int m = 1; m < 4; ++m) {
            room[m]->Frame({{"JoinR", "r" + std::to_string(r + 1)},
                            {"AID", room[m]->aid},
                            {"VKY", version},
                            {"Data", MemberData(room[m]->aid)}});
            room[m]->WaitFor("JoinR");
        }
        room[0]->Frame({{"StartR", "LD"}});
        for (int m = 1; m < 4; ++m) {
            room[m]->WaitFor("AskStartR");
            room[m]->Frame({{"CanStartR", true}});
        }
        for (Member* member : room)
            member->WaitFor("StartR");
        for (Member* member : room) {
            Json r1{{"CharID", "1002"}, {"da", fighterData}};
            member->Frame({{"SpawnID", member->aid + "_1"},
                           {"Index", 0},
                           {"NID", member->aid},
                           {"Serial", {{{"R1", r1}}, Json::object(), Json::object(), Json::object()}}});
            for (Member* other : room)
                if (other != member) other->others.push_back(member->aid + "_1");
        }
    }
    for (auto& member : members)
        ::fcntl(member->fd, F_SETFL, ::fcntl(member->fd, F_GETFL) | O_NONBLOCK);

    constexpr int kThreads = 3;
    constexpr auto kWarmUp = std::chrono::seconds(1);
    constexpr auto kMeasure = std::chrono::seconds(4);
    std::mutex samplesMutex;
    std::vector<std::int64_t> samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto measureFrom = start + kWarmUp;
        const auto end = measureFrom + kMeasure;
        std::uint64_t relayedAtStart = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                std::vector<Member*> mine;
                for (std::size_t i = static_cast<std::size_t>(t); i < members.size(); i += kThreads)
                    mine.push_back(members[i].get());
                std::vector<pollfd> fds;
                for (Member* member : mine) {
                    fds.push_back({member->fd, POLLIN, 0});
                    member->nextSend = NowUs() + static_cast<std::int64_t>(fds.size() % 100) * 1000;
                }
                std::vector<std::int64_t> mineSamples;
                char buffer[65536];
                while (Clock::now() < end) {
                    const std::int64_t now = NowUs();
                    for (Member* member : mine) {
                        if (now < member->nextSend) continue;
                        member->nextSend += 100'000; // ten a second
                        const std::string stamp = std::to_string(now);
                        if (member->sent++ % 2 == 0)
                            member->Frame({{"CI", 3},
                                           {"ID", member->aid + "_1"},
                                           {"P", {"T" + stamp, "0.0"}},
                                           {"D", 90},
                                           {"M", 1}});
                        else
                            member->Frame({{"CI", 1},
                                           {"ID", member->others[static_cast<std::size_t>(member->sent) % 3]},
                                           {"Da",
                                            {{"Damage", 1},
                                             {"SourceNetID", member->aid + "_1"},
                                             {"SourceSkillID", "T" + stamp}}}});
                    }
                    ::poll(fds.data(), fds.size(), 1);
                    const bool measuring = Clock::now() >= measureFrom;
                    for (std::size_t i = 0; i < fds.size(); ++i) {
                        if (!(fds[i].revents & POLLIN)) continue;
                        for (;;) {
                            const ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
                            if (n <= 0) break;
                            const std::int64_t received = NowUs();
                            mine[i]->codec.Feed(
                                std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(buffer),
                                                              static_cast<std::size_t>(n)),
                                [&](std::span<const std::uint8_t> payload) {
                                    const std::int64_t stamp = StampOf(std::string_view(
                                        reinterpret_cast<const char*>(payload.data()), payload.size()));
                                    if (measuring && stamp > 0) mineSamples.push_back(received - stamp);
                                    return true;
                                });
                        }
                    }
                }
                std::lock_guard lock(samplesMutex);
                samples.insert(samples.end(), mineSamples.begin(), mineSamples.end());
            });
        std::this_thread::sleep_until(measureFrom);
        relayedAtStart = server.RelayedCount();
        for (auto& thread : threads)
            thread.join();
        const double relayed = static_cast<double>(server.RelayedCount() - relayedAtStart);
        state.counters["relayed_per_s"] = relayed / std::chrono::duration<double>(kMeasure).count();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        return samples.empty()
                   ? 0.0
                   : static_cast<double>(samples[static_cast<std::size_t>(q * (samples.size() - 1))]) / 1000.0;
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["rooms"] = rooms;
    state.counters["members"] = static_cast<double>(members.size());
    for (auto& member : members)
        ::close(member->fd);
    server.Stop();
}
BENCHMARK(BM_RoomServerRooms)
    ->Arg(50)
    ->Arg(100)
    ->Arg(150)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// The resident memory of this process, in bytes.
std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
}

// `rooms` accounts of the development server each create a room at the same moment; the time until every one of
// them heard its room. The room server checks each member's session with the development server.
// With the second argument 1 both servers log as the programs do (every request, at info, to a file).
void BM_RoomCreationBurst(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    static const bool loaded = [] {
        room::RoomTables::Load(eng::Folders::Resources());
        return true;
    }();
    (void)loaded;
    const bool logged = state.range(1) != 0;
    if (logged) {
        std::string why;
        eng::log::SetFile("/dev/null", &why);
    }
    eng::log::SetLevel(logged ? "info" : "warn");
    const std::string key = "room-key-of-the-bench";
    devserver::DevServerOptions devOptions;
    devOptions.resourcesFolder = "/nonexistent"; // field names on the wire
    devOptions.roomServerKey = key;
    devserver::DevServer game(devOptions);
    if (!game.Start()) {
        state.SkipWithError("the devserver did not start");
        return;
    }
    struct Account {
        std::string aid;
        std::string session;
    };
    std::vector<Account> accounts;
    Game::HttpClient http(game.Address());
    for (int i = 0; i < rooms; ++i) {
        const Json envelope = {{"route", "AccountHandler.Login"}, {"data", {{"AID", ""}, {"DBID", "1"}}}};
        const auto answer = http.Post("http://" + game.Address() + devserver::DevServer::EndpointPath, envelope.dump(),
                                      "application/json");
        const auto reply = Json::parse(answer.body, nullptr, false);
        if (!answer.Ok() || !reply.is_object() || !reply.contains("SessionID")) {
            state.SkipWithError("a login failed");
            return;
        }
        accounts.push_back({reply["AID"].get<std::string>(), reply["SessionID"].get<std::string>()});
        // With a role, whose bound the member check works out as it checks a player.
        const Json reward = {{"route", "ItemRewardHandler.GiveReward"},
                             {"data",
                              {{"AID", accounts.back().aid},
                               {"SessionID", accounts.back().session},
                               {"Items", {{{"_StaticID", "6002"}, {"RoleID", "1002"}, {"Count", 1}}}}}}};
        if (!http.Post("http://" + game.Address() + devserver::DevServer::EndpointPath, reward.dump(),
                       "application/json")
                 .Ok()) {
            state.SkipWithError("a role could not be given");
            return;
        }
    }
    const std::string version(Game::RoomServerVersion::Value());
    for (auto _ : state) {
        room::RoomServerOptions options;
        options.gameServerAddress = game.Address();
        options.settings.roomServerKey = key;
        // The burst is measured to its end, however long the checks take.
        options.settings.memberCheckSeconds = 600;
        room::RoomServer server(std::move(options));
        if (!server.Start()) {
            state.SkipWithError("the room server cannot listen");
            return;
        }
        std::vector<std::unique_ptr<Member>> members;
        for (const Account& account : accounts) {
            auto member = std::make_unique<Member>();
            member->fd = Connect(server.Port());
            member->aid = account.aid;
            members.push_back(std::move(member));
        }
        const auto start = Clock::now();
        for (std::size_t i = 0; i < members.size(); ++i)
            members[i]->Frame(
                {{"CreateR", "304"},
                 {"AID", accounts[i].aid},
                 {"Data", {{"AID", accounts[i].aid}, {"Name", "Bench"}, {"Session", accounts[i].session}}},
                 {"VKY", version}});
        int created = 0;
        for (auto& member : members)
            if (member->WaitFor("CreateR")) ++created;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["created"] = created;
        for (auto& member : members)
            ::close(member->fd);
        server.Stop();
    }
    state.counters["rooms"] = rooms;
    game.Stop();
    eng::log::SetLevel("warn");
    if (logged) eng::log::SetStandardError();
}
BENCHMARK(BM_RoomCreationBurst)
    ->Args({200, 0})
    ->Args({200, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// `links` links that never create or join a room each send the first half of a 4 MB frame; the growth of the
// process's resident memory once the server has taken in what it accepts, and the links it still holds.
void BM_SilentHalfFrameLinks(benchmark::State& state) {
    const int links = static_cast<int>(state.range(0));
    constexpr std::uint32_t kFrameBytes = 4'000'000;
    for (auto _ : state) {
        const auto started = AnyMemberServer(state);
        if (!started) return;
        room::RoomServer& server = *started;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // One buffer for every link, made before the measure begins: the members' side holds nothing of its own.
        const auto header = Net::FrameCodec::EncodeHeader(kFrameBytes);
        std::string half(reinterpret_cast<const char*>(header.data()), header.size());
        half += std::string(kFrameBytes / 2, 'x');
        const std::int64_t before = ResidentBytes();
        std::vector<int> fds;
        std::vector<std::thread> writers;
        for (int i = 0; i < links; ++i) {
            const int fd = Connect(server.Port());
            fds.push_back(fd);
            writers.emplace_back([fd, &half] {
                std::size_t done = 0;
                while (done < half.size()) {
                    const ssize_t n = ::send(fd, half.data() + done, half.size() - done, MSG_NOSIGNAL);
                    if (n <= 0) return; // the server closed the link
                    done += static_cast<std::size_t>(n);
                }
            });
        }
        for (auto& writer : writers)
            writer.join();
        // What the server takes in is in once the sockets are drained or closed.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const std::int64_t after = ResidentBytes();
        state.counters["growth_MB"] = static_cast<double>(after - before) / (1024.0 * 1024.0);
        state.counters["links_held"] = static_cast<double>(server.LinkCount());
        for (const int fd : fds)
            ::close(fd);
        server.Stop();
    }
    state.counters["links"] = links;
}
BENCHMARK(BM_SilentHalfFrameLinks)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
