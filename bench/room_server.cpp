// The room server under load, on real loopback sockets with the relay's filtering and the HP bookkeeping on: rooms
// of four members, each member sending ten battle messages a second (movements of its fighter and hits on the
// others' fighters). Reports the 99th-percentile time from a member's send to another member's receipt, and the
// messages the server relays a second. The rooms one server holds are the most rooms whose p99 stays under 50 ms.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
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
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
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

    room::RoomServerOptions options;
    options.gameServer = std::make_shared<AnyMember>();
    room::RoomServer server(std::move(options));
    if (!server.Start()) {
        state.SkipWithError("the room server cannot listen");
        return;
    }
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

} // namespace

BENCHMARK_MAIN();
