// Many rooms at once on the server's own thread: every command of every member reaches the others of its room,
// in the order it was sent.
#include "RoomTestSupport.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace room_test {
namespace {

constexpr int kRooms = 50;
constexpr int kMembers = 4;
constexpr int kCommands = 500;
// A bound on the whole run, far above what it takes even on a loaded machine (about 40 s alone in the sanitizer
// build) and under the test run's 300 s limit per test, that a lost or stuck message would pass.
constexpr int kBoundSeconds = 200;

TEST(RoomLoad, FiftyRoomsOfFourDeliverEveryCommandInOrderPerSender) {
    LoadContentOnce();
    // A client switches its own idle check off once its room link connects; the members here do the same, so that
    // only the server's check on the beats can end a link.
    const int savedTimeOut = Net::PollingConnection::s_TimeOut;
    Net::PollingConnection::s_TimeOut = -1;
    struct RestoreTimeOut {
        int value;
        ~RestoreTimeOut() { Net::PollingConnection::s_TimeOut = value; }
    } restore{savedTimeOut};
    auto game = std::make_shared<FakeGameServer>();
    room::RoomServerOptions options;
    options.gameServer = game;
    // The flood limit counts messages when the server reads them: a server thread that falls behind on a loaded
    // machine (a sanitizer build shares the cores with the other tests) reads seconds of well-paced commands at once
    // and would throttle them. This test is about delivery and order; the flood has its own tests.
    options.settings.floodMessagesPerSecond = 0;
    room::RoomServer server(std::move(options));
    ASSERT_TRUE(server.Start());

    struct Member {
        std::string aid;
        std::unique_ptr<RoomPeer> peer;
        std::map<std::string, int> lastSeen; // sender's object -> last sequence number
        int heard = 0;
        bool outOfOrder = false;
    };
    std::vector<std::vector<Member>> rooms(kRooms);
    for (int r = 0; r < kRooms; ++r)
        for (int m = 0; m < kMembers; ++m) {
            const std::string aid = std::to_string(1'100'000 + r * 10 + m);
            game->sessions[aid] = SessionOf(aid);
            rooms[r].push_back({aid, nullptr, {}, 0, false});
        }
    // Each member polls its link and beats every 3 s, as a client does.
    auto lastBeat = std::chrono::steady_clock::now();
    const auto pollAll = [&] {
        const bool beat = std::chrono::steady_clock::now() - lastBeat > std::chrono::seconds(3);
        if (beat) lastBeat = std::chrono::steady_clock::now();
        for (auto& room : rooms)
            for (auto& member : room) {
                if (!member.peer) continue;
                if (beat) member.peer->Send({{"HB", 1}});
                member.peer->PollLink();
            }
    };
    const auto until = [&](const std::function<bool()>& done, int seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            pollAll();
        }
        return true;
    };
    // Every room made, joined, started; each member announces one fighter. A member connects as it creates or joins
    // (a link that enters no room soon is closed); the others keep polling and beating while a room is made, as
    // their clients would.
    for (auto& room : rooms) {
        room[0].peer = std::make_unique<RoomPeer>(server.Port());
        room[0].peer->Send(CreateMessage(room[0].aid));
        std::vector<Json> created;
        ASSERT_TRUE(until([&] { return !(created = room[0].peer->Take("CreateR")).empty(); }, 30));
        for (int m = 1; m < kMembers; ++m) {
            room[m].peer = std::make_unique<RoomPeer>(server.Port());
            room[m].peer->Send(JoinMessage(room[m].aid, created.front()["CreateR"]["ID"]));
        }
    }
    ASSERT_TRUE(until(
        [&] {
            for (auto& room : rooms)
                for (int m = 1; m < kMembers; ++m)
                    if (!room[m].peer->Take("JoinR").empty()) room[m].heard = 1;
            for (auto& room : rooms)
                for (int m = 1; m < kMembers; ++m)
                    if (room[m].heard == 0) return false;
            return true;
        },
        30))
        << [&] {
               std::string state;
               for (auto& room : rooms)
                   for (auto& member : room)
                       state += std::to_string(member.heard) + (member.peer->Connected() ? "" : "x") + " " +
                                std::to_string(member.peer->received.size()) + ",";
               return state;
           }();
    for (auto& room : rooms) {
        room[0].peer->Send({{"StartR", kCoopDesign}});
        for (int m = 1; m < kMembers; ++m)
            room[m].peer->Send({{"CanStartR", true}});
    }
    ASSERT_TRUE(until(
        [&] {
            for (auto& room : rooms)
                for (auto& member : room)
                    if (member.heard < 2 && !member.peer->Take("StartR").empty()) member.heard = 2;
            for (auto& room : rooms)
                for (auto& member : room)
                    if (member.heard < 2) return false;
            return true;
        },
        30));
    for (auto& room : rooms)
        for (auto& member : room) {
            member.peer->received.clear();
            member.heard = 0;
            member.peer->Send({{"SpawnID", member.aid + "_1"}, {"Index", 0}, {"NID", member.aid}});
        }
    ASSERT_TRUE(until(
        [&] {
            for (auto& room : rooms)
                for (auto& member : room)
                    member.heard += static_cast<int>(member.peer->Take("SpawnID").size());
            for (auto& room : rooms)
                for (auto& member : room)
                    if (member.heard < kMembers - 1) return false;
            return true;
        },
        30));

    // 500 movement commands each, numbered, 25 a second; three threads play the members, a
    // share of the rooms each, as separate clients would.
    const auto start = std::chrono::steady_clock::now();
    constexpr int kThreads = 3;
    std::atomic<bool> all{true};
    // A thread whose members heard everything keeps polling and beating until every thread is done, so that its
    // links stay alive while the others finish.
    std::atomic<int> finished{0};
    const auto play = [&](int share) {
        std::vector<Member*> mine;
        for (int r = share; r < kRooms; r += kThreads)
            for (auto& member : rooms[r])
                mine.push_back(&member);
        // Each member beats on its own clock: on a loaded machine one round over a thread's members (each
        // parsing its backlog) can outlast the server's silence limit, which one beat per round would pass.
        std::vector<std::chrono::steady_clock::time_point> beats(mine.size(), std::chrono::steady_clock::now());
        const auto pollMine = [&] {
            for (std::size_t i = 0; i < mine.size(); ++i) {
                Member* member = mine[i];
                if (std::chrono::steady_clock::now() - beats[i] > std::chrono::seconds(3)) {
                    beats[i] = std::chrono::steady_clock::now();
                    member->peer->Send({{"HB", 1}});
                }
                member->peer->PollLink();
                for (const Json& message : member->peer->received) {
                    if (!message.contains("D")) continue;
                    const std::string id = message["ID"];
                    const int sequence = message["D"];
                    int& last = member->lastSeen.try_emplace(id, -1).first->second;
                    if (sequence != last + 1) member->outOfOrder = true;
                    last = sequence;
                    ++member->heard;
                }
                member->peer->received.clear();
            }
        };
        for (Member* member : mine)
            member->heard = 0;
        for (int sent = 0; sent < kCommands; ++sent) {
            const auto roundStart = std::chrono::steady_clock::now();
            for (Member* member : mine)
                member->peer->Send(
                    {{"CI", 3}, {"ID", member->aid + "_1"}, {"P", {"1.0", "2.0"}}, {"D", sent}, {"M", 1}});
            // Polled about every millisecond, well inside a client's frame, without spinning the cores that the
            // server's thread needs.
            do {
                pollMine();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } while (std::chrono::steady_clock::now() - roundStart < std::chrono::milliseconds(40));
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kBoundSeconds);
        bool done = false;
        for (;;) {
            pollMine();
            if (!done && std::all_of(mine.begin(), mine.end(), [](const Member* member) {
                    return member->heard >= (kMembers - 1) * kCommands;
                })) {
                done = true;
                ++finished;
            }
            if (finished.load() == kThreads) return;
            if (std::chrono::steady_clock::now() > end) {
                if (!done) all = false;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    std::vector<std::thread> players;
    for (int share = 0; share < kThreads; ++share)
        players.emplace_back(play, share);
    for (auto& player : players)
        player.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(all.load()) << "not every command arrived within " << kBoundSeconds << " s";
    for (auto& room : rooms)
        for (auto& member : room) {
            EXPECT_FALSE(member.outOfOrder) << member.aid;
            EXPECT_EQ(member.heard, (kMembers - 1) * kCommands) << member.aid;
            EXPECT_TRUE(member.peer->Connected()) << member.aid;
        }
    RecordProperty("seconds", std::to_string(seconds));
    server.Stop();
}

} // namespace
} // namespace room_test
