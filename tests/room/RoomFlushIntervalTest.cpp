// A link's queue written at most once per flush interval on the stepped server's clock: what a busy link queues
// within the interval goes out together once it has passed, whole and in order; a quiet link's frame goes at once;
// a socket that takes only part of the queue and a close with frames queued lose nothing.
#include "RoomTestSupport.h"

#include <cerrno>
#include <ostream>
#include <span>

#include <sys/socket.h>

namespace room_test {
namespace {

// What a raw member reads from its socket, cut into frames; `closed` once the server closed the link.
struct FrameReader {
    explicit FrameReader(int socket) : fd(socket) {}
    // Reads what is there without waiting.
    void Read() {
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                closed = true;
                return;
            }
            if (n < 0) return;
            codec.Feed(std::span(reinterpret_cast<const std::uint8_t*>(buffer), static_cast<std::size_t>(n)),
                       [this](std::span<const std::uint8_t> payload) {
                           frames.push_back(Json::parse(payload.begin(), payload.end()));
                           return true;
                       });
        }
    }
    int fd;
    Net::FrameCodec codec;
    std::vector<Json> frames;
    bool closed = false;
};

std::string Framed(const Json& message) {
    const std::string payload = message.dump();
    const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(payload.size()));
    return std::string(reinterpret_cast<const char*>(header.data()), header.size()) + payload;
}

std::vector<std::string> KeysOf(const std::vector<Json>& frames) {
    std::vector<std::string> keys;
    for (const Json& frame : frames)
        keys.push_back(frame.begin().key());
    return keys;
}

class RoomFlushInterval : public SteppedRoomTest {
protected:
    void ConfigureServer(room::RoomServerOptions& options) override {
        options.flushIntervalMs = interval;
        // While the members set up, every reading of the clock is an interval on, so that each turn writes.
        options.clock = [this] {
            if (settingUp) now += std::max(interval, 1);
            return now;
        };
    }

    // A (the master) and B in a lobby; what A heard so far is taken.
    void OpenLobby() {
        settingUp = true;
        a = &Connect("100001");
        const std::string roomId = Create(*a, "100001");
        ASSERT_FALSE(roomId.empty());
        b = &Connect("100002");
        ASSERT_TRUE(Join(*b, "100002", roomId));
        ASSERT_TRUE(a->PollUntil([&] { return !a->Take("Data").empty(); }));
        settingUp = false;
        now += interval;
        Settle(50);
        a->received.clear();
    }
    // B's roles record `i`, taken by the server in a turn of its own, with the clock moved on by `stepMs` first.
    void SendRoles(int i, std::int64_t stepMs) {
        now += stepMs;
        const std::uint64_t before = server->RelayedCount();
        b->Send({{"Roles", {std::to_string(i)}}});
        ASSERT_TRUE(b->PollUntil([&] { return server->RelayedCount() > before; }));
    }
    // The roles records A heard, in order, as their numbers (each from B).
    std::vector<int> RolesHeard() {
        std::vector<int> heard;
        for (const Json& message : a->received)
            if (message.contains("Roles")) {
                EXPECT_EQ(message["ID"], "100002");
                heard.push_back(std::stoi(message["Roles"][0].get<std::string>()));
            }
        return heard;
    }
    static std::vector<int> Numbers(int count) {
        std::vector<int> numbers;
        for (int i = 0; i < count; ++i)
            numbers.push_back(i);
        return numbers;
    }

    int interval = 20;
    bool settingUp = false;
    RoomPeer* a = nullptr;
    RoomPeer* b = nullptr;
};

TEST_F(RoomFlushInterval, FramesQueuedWithinTheIntervalWaitForItThenGoOutTogetherInOrder) {
    OpenLobby();
    SendRoles(0, 0);
    ASSERT_TRUE(a->PollUntil([&] { return RolesHeard().size() == 1; })) << "a quiet link's frame goes at once";
    const std::uint64_t writes = server->WriteCount();
    for (int i = 1; i < 10; ++i)
        SendRoles(i, 0);
    now += interval - 1;
    Settle(100);
    EXPECT_EQ(RolesHeard(), Numbers(1)) << "written again before the interval passed";
    EXPECT_EQ(server->WriteCount(), writes);
    now += 1; // the reminder comes due without a message to wake the loop
    ASSERT_TRUE(a->PollUntil([&] { return RolesHeard().size() == 10; }));
    EXPECT_EQ(RolesHeard(), Numbers(10));
    EXPECT_EQ(server->WriteCount(), writes + 1) << "the nine frames go out in one write";
}

struct Burst {
    const char* name;
    int interval;   // ms
    int stepMs;     // the clock's move before each frame
    int frames;     // B's roles records, each in a turn of its own
    int mostWrites; // of A's link over the burst and its last interval
};

void PrintTo(const Burst& burst, std::ostream* out) {
    *out << burst.name;
}

class RoomFlushBursts : public RoomFlushInterval, public ::testing::WithParamInterface<Burst> {
protected:
    void ConfigureServer(room::RoomServerOptions& options) override {
        interval = GetParam().interval;
        RoomFlushInterval::ConfigureServer(options);
    }
};

TEST_P(RoomFlushBursts, TheIntervalBoundsTheWritesOfABurstAndEveryFrameArrivesInOrder) {
    const Burst& burst = GetParam();
    OpenLobby();
    const std::uint64_t writes = server->WriteCount();
    for (int i = 0; i < burst.frames; ++i)
        SendRoles(i, burst.stepMs);
    now += burst.interval;
    ASSERT_TRUE(a->PollUntil([&] { return static_cast<int>(RolesHeard().size()) >= burst.frames; }));
    Settle(50);
    EXPECT_EQ(RolesHeard(), Numbers(burst.frames));
    EXPECT_LE(server->WriteCount() - writes, static_cast<std::uint64_t>(burst.mostWrites));
}

INSTANTIATE_TEST_SUITE_P(
    Bursts, RoomFlushBursts,
    ::testing::Values(
        // Without an interval every turn that queued writes: the burst costs a write a frame.
        Burst{"EveryTurn", 0, 0, 20, 20},
        // The clock standing still: the first frame at once, the rest together.
        Burst{"StandingClock", 20, 0, 20, 2},
        // 90 ms of frames, one each 3 ms: a write at most every 20 ms, and the last after the burst.
        Burst{"SlowerThanTheInterval", 20, 3, 30, 90 / 20 + 2},
        // Frames further apart than the interval: each goes at once, one write each.
        Burst{"FartherApartThanTheInterval", 5, 10, 10, 10}),
    [](const ::testing::TestParamInfo<Burst>& row) { return std::string(row.param.name); });

TEST_F(RoomFlushInterval, ASocketThatTakesPartOfTheQueueGetsEveryFrameInOrder) {
    settingUp = true;
    a = &Connect("100001");
    const std::string roomId = Create(*a, "100001");
    ASSERT_FALSE(roomId.empty());
    // A member with a small receive buffer that reads nothing while the big records queue for it.
    game->sessions["100003"] = SessionOf("100003");
    RawMember slow(server->Port(), 4096);
    ASSERT_TRUE(slow.Connected());
    slow.Frame(JoinMessage("100003", roomId).dump());
    ASSERT_TRUE(a->PollUntil([&] { return !a->Take("Data").empty(); }));
    settingUp = false;
    Json roles = Json::array();
    for (int i = 0; i < 16; ++i)
        roles.push_back(std::string(200, static_cast<char>('a' + i)));
    constexpr int kRecords = 150; // about 500 KB: far more than the sockets hold, less than the queue's bound
    for (int i = 0; i < kRecords; ++i) {
        if (i % 100 == 99) now += 1000; // the flood limit counts each second's messages
        roles[0] = std::to_string(i);
        now += 3;
        const std::uint64_t before = server->RelayedCount();
        a->Send({{"Roles", roles}});
        ASSERT_TRUE(a->PollUntil([&] { return server->RelayedCount() > before; }));
    }
    FrameReader reader(slow.Fd());
    std::vector<int> heard;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (static_cast<int>(heard.size()) < kRecords && !reader.closed && std::chrono::steady_clock::now() < end) {
        now += 1;
        server->Poll();
        reader.Read();
        for (Json& frame : reader.frames)
            if (frame.contains("Roles")) {
                ASSERT_EQ(frame["Roles"].size(), 16u);
                EXPECT_EQ(frame["Roles"][1], roles[1]);
                heard.push_back(std::stoi(frame["Roles"][0].get<std::string>()));
            }
        reader.frames.clear();
    }
    EXPECT_FALSE(reader.closed);
    EXPECT_EQ(heard, Numbers(kRecords));
    EXPECT_EQ(server->LinkCount(), 2u);
}

struct Closing {
    const char* name;
    std::vector<Json> before;           // answered within the interval after the member's net id: they wait
    Json closing;                       // then, in a later turn, what closes the link
    std::vector<std::string> heardKeys; // every frame the member hears after its net id, up to the close
};

void PrintTo(const Closing& closing, std::ostream* out) {
    *out << closing.name;
}

class RoomFlushCloses : public RoomFlushInterval, public ::testing::WithParamInterface<Closing> {
protected:
    void ConfigureServer(room::RoomServerOptions& options) override {
        interval = 60'000; // the clock stands still: only the close writes the queue again
        RoomFlushInterval::ConfigureServer(options);
    }
};

TEST_P(RoomFlushCloses, ALinkClosedWithinTheIntervalStillSendsWhatItQueued) {
    RawMember member(server->Port());
    ASSERT_TRUE(member.Connected());
    FrameReader reader(member.Fd());
    const auto pollFor = [&](int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!reader.closed && std::chrono::steady_clock::now() < end) {
            server->Poll();
            reader.Read();
        }
    };
    const auto write = [&](const Json& message) { ASSERT_TRUE(member.Write(Framed(message))); };
    pollFor(300);
    ASSERT_EQ(KeysOf(reader.frames), std::vector<std::string>{"NetID"});
    for (const Json& message : GetParam().before)
        write(message);
    pollFor(300);
    ASSERT_EQ(reader.frames.size(), 1u) << "the answers wait for the interval";
    write(GetParam().closing);
    pollFor(10'000);
    EXPECT_TRUE(reader.closed);
    std::vector<std::string> expected{"NetID"};
    expected.insert(expected.end(), GetParam().heardKeys.begin(), GetParam().heardKeys.end());
    EXPECT_EQ(KeysOf(reader.frames), expected);
}

Json WrongVersionJoin() {
    Json join = JoinMessage("100004", "1");
    join["VKY"] = "000000000";
    return join;
}

INSTANTIATE_TEST_SUITE_P(
    Closes, RoomFlushCloses,
    ::testing::Values(
        // A join refused hears why, then the link closes.
        Closing{"RefusedJoin", {Json{{"Ping", 1}}}, WrongVersionJoin(), {"Ping", "JoinErr"}},
        // The answers to what came before the member's own close go out before it.
        Closing{"OwnClose", {Json{{"Ping", 1}}, Json{{"Ping", 2}}}, Json{{"Close", 1}}, {"Ping", "Ping"}}),
    [](const ::testing::TestParamInfo<Closing>& row) { return std::string(row.param.name); });

} // namespace
} // namespace room_test
