// Faults of members: bad frames, floods, silence, a member that stops reading, one that drops mid-battle. Each
// closes only that member's link.
#include "RoomTestSupport.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/socket/FrameCodec.h"

namespace room_test {
namespace {

using RoomFaults = SteppedRoomTest;

struct BadFrame {
    const char* name;
    std::string bytes;
};

std::string Framed(std::string_view payload) {
    const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(payload.size()));
    return std::string(reinterpret_cast<const char*>(header.data()), header.size()) + std::string(payload);
}

class RoomBadFrames : public SteppedRoomTest, public ::testing::WithParamInterface<BadFrame> {};

TEST_P(RoomBadFrames, CloseOnlyThatLink) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    RawMember bad(server->Port());
    ASSERT_TRUE(bad.Connected());
    // Written beside the stepped server, which takes a large frame in over many polls.
    std::thread writer([&] { bad.Write(GetParam().bytes); });
    EXPECT_TRUE(bad.ClosedByServer([this] { server->Poll(); }, 10000));
    writer.join();
    // The member in the room goes on as before.
    master.Send({{"Ping", 1}});
    EXPECT_TRUE(master.WaitFor("Ping").is_object());
    EXPECT_TRUE(master.Connected());
    EXPECT_EQ(server->RoomCount(), 1u);
}

std::string Deep(int levels) {
    return "{\"a\":" + std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']') + "}";
}

std::string NegativeLength() {
    return std::string("\x21\xff\xff\xff\xff", 5);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RoomBadFrames,
    ::testing::Values(BadFrame{"NotJson", Framed("{not json")}, BadFrame{"NotAnObject", Framed("[1,2,3]")},
                      BadFrame{"TooDeep", Framed(Deep(150))}, BadFrame{"NegativeLength", NegativeLength()},
                      BadFrame{"OverTheLimit", std::string("\x21\x00\x00\x00\x7f", 5)},
                      BadFrame{"OverTheRoomLimit", Framed("{\"Pad\":\"" + std::string(5u << 20, 'p') + "\"}")}),
    [](const ::testing::TestParamInfo<BadFrame>& row) { return std::string(row.param.name); });

TEST_F(RoomFaults, ASilentLinkIsClosedAfterEighteenSecondsOnTheServersClock) {
    // The client's own idle check is off for the whole process, as the embedded client sets it.
    const int savedTimeOut = Net::PollingConnection::s_TimeOut;
    Net::PollingConnection::s_TimeOut = -1;
    RoomPeer& beating = Connect("100001");
    const std::string roomId = Create(beating, "100001");
    RoomPeer& silent = Connect("100002");
    ASSERT_TRUE(Join(silent, "100002", roomId));
    RawMember half(server->Port());
    half.Write(Framed("{\"HB\":1}").substr(0, 4)); // half a frame, then nothing
    Settle(50);                                    // taken in at the start
    for (int second = 1; second <= 18; ++second) {
        now += 1000;
        beating.Send({{"HB", 1}});
        Settle(20);
    }
    EXPECT_TRUE(silent.Connected()) << "closed before 18 s";
    now += 1;
    beating.Send({{"HB", 1}});
    EXPECT_TRUE(silent.WaitClosed());
    EXPECT_TRUE(half.ClosedByServer([this] { server->Poll(); }));
    EXPECT_TRUE(beating.Connected());
    const Json removed = beating.WaitFor("RRemove");
    ASSERT_TRUE(removed.is_object());
    EXPECT_EQ(removed["RRemove"], "100002");
    Net::PollingConnection::s_TimeOut = savedTimeOut;
}

TEST_F(RoomFaults, AFloodIsThrottledThenClosed) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    RoomPeer& flooder = Connect("100002");
    ASSERT_TRUE(Join(flooder, "100002", roomId));
    Settle();
    master.received.clear();
    for (int i = 0; i < 10'000; ++i)
        flooder.Send({{"Roles", {std::to_string(i)}}});
    EXPECT_TRUE(flooder.WaitClosed(5000));
    Settle();
    const auto roles = master.Take("Roles");
    EXPECT_LE(roles.size(), static_cast<std::size_t>(room::RoomSettings{}.floodMessagesPerSecond));
    master.Send({{"Ping", 2}});
    EXPECT_TRUE(master.WaitFor("Ping").is_object());
    EXPECT_TRUE(master.Connected());
}

TEST_F(RoomFaults, AMessageRateJustOverTheLimitIsThrottledForAFewSecondsBeforeTheClose) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    RoomPeer& fast = Connect("100002");
    ASSERT_TRUE(Join(fast, "100002", roomId));
    const int limit = room::RoomSettings{}.floodMessagesPerSecond;
    for (int second = 0; second < room::RoomSettings{}.floodStrikes; ++second) {
        EXPECT_TRUE(fast.Connected()) << "closed after " << second << " s";
        for (int i = 0; i < limit + 10; ++i)
            fast.Send({{"HB", 1}});
        Settle(60);
        now += 1000;
    }
    EXPECT_TRUE(fast.WaitClosed());
}

// What a member sends behind its join while the game server checks it is counted once against the flood limit, as
// it arrives: most of a second's limit sent with the join all reaches the room.
TEST_F(RoomFaults, MessagesHeldDuringTheMemberCheckCountOnceAgainstTheFloodLimit) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    RoomPeer& joiner = Connect("100002");
    const int sent = room::RoomSettings{}.floodMessagesPerSecond * 3 / 4;
    Json join = JoinMessage("100002", roomId);
    join["#sd"] = Json::array();
    for (int i = 0; i < sent; ++i)
        join["#sd"].push_back(Json{{"Roles", {std::to_string(i)}}});
    joiner.Send(join);
    ASSERT_TRUE(joiner.WaitFor("JoinR").is_object());
    Settle();
    EXPECT_EQ(master.Take("Roles").size(), static_cast<std::size_t>(sent));
    // The second goes on: the rest of its limit still passes, one more message is dropped.
    for (int i = sent + 1; i < room::RoomSettings{}.floodMessagesPerSecond + 1; ++i)
        joiner.Send({{"Roles", {std::to_string(i)}}});
    Settle();
    EXPECT_EQ(master.Take("Roles").size(),
              static_cast<std::size_t>(room::RoomSettings{}.floodMessagesPerSecond - sent - 1));
    EXPECT_TRUE(joiner.Connected());
}

TEST_F(RoomFaults, AMemberDroppingMidBattleIsGoneForTheOthers) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    RoomPeer& dropping = Connect("100002");
    RoomPeer& staying = Connect("100003");
    ASSERT_TRUE(Join(dropping, "100002", roomId));
    ASSERT_TRUE(Join(staying, "100003", roomId));
    master.Send({{"StartR", kCoopDesign}});
    dropping.Send({{"CanStartR", true}});
    staying.Send({{"CanStartR", true}});
    ASSERT_TRUE(staying.WaitFor("StartR").is_object());
    dropping.Send({{"SpawnID", "100002_1"}, {"Index", 0}, {"NID", "100002"}});
    ASSERT_TRUE(staying.WaitFor("SpawnID").is_object());
    dropping.Close();
    for (RoomPeer* peer : {&master, &staying}) {
        const Json gone = peer->WaitFor("DisNetID");
        ASSERT_TRUE(gone.is_object());
        EXPECT_EQ(gone["DisNetID"], "100002");
    }
    // Its object went with it: a command for it passes nowhere.
    master.Send({{"CI", 3}, {"ID", "100002_1"}, {"P", {"0.0", "0.0"}}});
    Settle();
    EXPECT_TRUE(staying.Take("CI").empty());
}

// The server on its own thread, with real sockets: a member that never reads fills only its own queue.
class RoomThreadFaults : public ::testing::Test {
protected:
    void SetUp() override {
        LoadContentOnce();
        room::RoomServerOptions options;
        options.gameServer = game;
        options.settings.sendQueueBytes = 256 * 1024;
        server = std::make_unique<room::RoomServer>(std::move(options));
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override { server->Stop(); }
    std::shared_ptr<FakeGameServer> game = std::make_shared<FakeGameServer>();
    std::unique_ptr<room::RoomServer> server;
};

TEST_F(RoomThreadFaults, AMemberThatNeverReadsIsClosedAndTheOthersKeepTheirPace) {
    for (const char* aid : {"100001", "100002", "100003"})
        game->sessions[aid] = SessionOf(aid);
    RoomPeer master(server->Port());
    master.Send(CreateMessage("100001"));
    const Json created = master.WaitFor("CreateR");
    ASSERT_TRUE(created.is_object());
    const std::string roomId = created["CreateR"]["ID"];
    RoomPeer reader(server->Port());
    reader.Send(JoinMessage("100002", roomId));
    ASSERT_TRUE(reader.WaitFor("JoinR").is_object());
    RawMember stuck(server->Port(), 4096);
    stuck.Frame(JoinMessage("100003", roomId).dump());
    ASSERT_TRUE(master.PollUntil([&] {
        for (const auto& message : master.received)
            if (message.contains("Data") && message["Data"]["AID"] == "100003") return true;
        return false;
    }));
    // The master's big records reach every member; the stuck one's queue fills.
    Json roles = Json::array();
    for (int i = 0; i < 16; ++i)
        roles.push_back(std::string(900, static_cast<char>('a' + i)));
    // The reader reads all the time, as a client does, on its own thread.
    std::atomic<bool> stop{false};
    std::thread readerThread([&] {
        while (!stop)
            reader.PollFor(20);
    });
    std::vector<double> roundTrips;
    // Three links until the stuck one's queue fills: then two.
    for (int round = 0; round < 400 && server->LinkCount() == 3; ++round) {
        for (int i = 0; i < 4; ++i)
            master.Send({{"Roles", roles}});
        const auto start = std::chrono::steady_clock::now();
        master.Send({{"Ping", round}});
        ASSERT_TRUE(master.WaitFor("Ping").is_object());
        roundTrips.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stop = true;
    readerThread.join();
    EXPECT_EQ(server->LinkCount(), 2u) << "the member that never reads stays";
    EXPECT_TRUE(stuck.ClosedByServer({}, 5000));
    EXPECT_TRUE(master.Connected());
    EXPECT_TRUE(reader.Connected());
    ASSERT_FALSE(roundTrips.empty());
    // A loop that waited on the stuck member would hold every ping until that link closed; the pace is the middle
    // round trip, so that one scheduling gap of a loaded machine does not read as a stall (a sanitizer run beside
    // other builds took up to about 110 ms).
    std::sort(roundTrips.begin(), roundTrips.end());
    EXPECT_LT(roundTrips[roundTrips.size() / 2], 250.0) << "the middle of " << roundTrips.size() << " round trips";
    EXPECT_LT(roundTrips.back(), 1000.0) << "the slowest of " << roundTrips.size() << " round trips";
}

} // namespace
} // namespace room_test
