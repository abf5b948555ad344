/*
 * Checks Connection against raw loopback sockets, which let a test choose the exact bytes, the
 * moment of a close, or a peer that never answers. Frames reach the receive queue without a
 * Poll(); Poll() then hands their messages to the context, along with errors and the close. The
 * outcome of connecting goes to the callback given to the constructor, or in some failures to the
 * context alone. The fixture starts its tests from an established connection, while the plain
 * tests follow connects that fail.
 */
#include "net/socket/Connection.h"
#include "net/socket/NetClient.h"

#include "SocketTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace SocketTest;
using Net::Connection;
using Net::IConnection;

std::uint16_t PortOf(const RawListener& listener) {
    return static_cast<std::uint16_t>(listener.Port());
}

// A Connection to a raw loopback peer, connected and announced.
class ConnectionWithRawPeer : public ::testing::Test {
protected:
    // Leaves the connection open, with its callback run once and given the connection itself. A
    // failed ASSERT here keeps the test body from running.
    void SetUp() override {
        connection = std::make_unique<Connection>(Net::EndPoint{Loopback, PortOf(listener)},
                                                  [this](IConnection* c) { callbacks.push_back(c); });
        connection->SetContext(&context);
        peer = listener.Accept();
        ASSERT_TRUE(peer.IsOpen());
        ASSERT_TRUE(PollUntil({connection.get()}, [&] { return !callbacks.empty(); }));
        ASSERT_EQ(callbacks, std::vector<IConnection*>{connection.get()});
    }

    // Members are destroyed in reverse order, so the connection goes before the callbacks and the
    // context it points to.
    RawListener listener;
    RecordingContext context;
    std::vector<IConnection*> callbacks;
    std::unique_ptr<Connection> connection;
    RawSocket peer;
};

TEST_F(ConnectionWithRawPeer, HandsTwelveMessagesOverInPollsOfFiveFiveAndTwo) {
    Bytes stream;
    for (int i = 0; i < 12; ++i) {
        const Bytes frame = Frame(Json{{"n", i}}.dump());
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    ASSERT_TRUE(peer.Write(stream));
    // Waits without polling until all twelve are queued; a poll made earlier could find fewer than
    // five and upset the counts.
    ASSERT_TRUE(WaitUntil([&] { return connection->ReceiveQueueCount() == 12; }));

    std::vector<std::size_t> perPoll;
    // 5 + 5 + 2 uses up the twelve, so the fourth poll finds an empty queue and hands over
    // nothing.
    for (int i = 0; i < 4; ++i) {
        const std::size_t before = context.Messages.size();
        connection->Poll();
        perPoll.push_back(context.Messages.size() - before);
    }
    EXPECT_EQ(perPoll, (std::vector<std::size_t>{5, 5, 2, 0}));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(context.Messages[static_cast<std::size_t>(i)]["n"], i);
}

TEST_F(ConnectionWithRawPeer, SendsEachObjectAsOneFrameOfItsJsonText) {
    const Json message = {{"fun", "Hello"}, {"Value", 3}};
    connection->Send(message);
    connection->Send(nullptr); // ignored
    const Bytes expected = Frame(message.dump());
    EXPECT_EQ(peer.Read(expected.size()), expected);
    // A frame sent for the null would show up here as at least one more byte.
    EXPECT_TRUE(peer.Read(1, 50).empty());
}

TEST_F(ConnectionWithRawPeer, DropsNonObjectsAndReportsInvalidJsonWithoutQuotingIt) {
    Bytes stream = Frame("[1,2]");
    // The closing brace is missing, so parsing fails only at the end, after the value has been
    // read; the error must still not repeat it.
    const Bytes broken = Frame("{\"SessionID\":\"secret-value\"");
    const Bytes good = Frame("{\"ok\":1}");
    stream.insert(stream.end(), broken.begin(), broken.end());
    stream.insert(stream.end(), good.begin(), good.end());
    ASSERT_TRUE(peer.Write(stream));
    // The good frame was written last, so once its message is there the two before it have been
    // dealt with.
    ASSERT_TRUE(PollUntil({connection.get()}, [&] { return !context.Messages.empty(); }));
    EXPECT_EQ(context.Messages, (std::vector<Json>{Json{{"ok", 1}}}));
    ASSERT_TRUE(context.HasErrorStartingWith("error:Receiving invalid JSON at byte"));
    for (const auto& error : context.Errors)
        EXPECT_EQ(error.find("secret-value"), std::string::npos) << error;
    EXPECT_TRUE(connection->IsConnected());
}

TEST_F(ConnectionWithRawPeer, HandsOverWhatArrivedBeforeThePeerClosedThenTellsTheClose) {
    // Seven is more than the five one poll hands over, so the close has to wait for a second poll;
    // told after the first, it would leave two messages lost.
    Bytes stream;
    for (int i = 0; i < 7; ++i) {
        const Bytes frame = Frame(Json{{"n", i}}.dump());
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    ASSERT_TRUE(peer.Write(stream));
    peer.Close();
    ASSERT_TRUE(PollUntil({connection.get()}, [&] { return context.ClosedCount > 0; }));
    EXPECT_EQ(context.Messages.size(), 7u);
    EXPECT_EQ(connection->Endpoint(), nullptr);
    connection->Poll(); // later polls do nothing
    EXPECT_EQ(context.ClosedCount, 1);
}

TEST_F(ConnectionWithRawPeer, ClosesInsteadOfQueueingWithoutBoundWhenThePeerFloods) {
    const std::size_t saved = Connection::s_MaxReceiveQueue;
    // The limit is static, so it holds for every Connection until it is put back below. At 3, six
    // small frames are enough to pass it.
    Connection::s_MaxReceiveQueue = 3;
    Bytes stream;
    for (int i = 0; i < 6; ++i) {
        const Bytes frame = Frame(Json{{"n", i}}.dump());
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    ASSERT_TRUE(peer.Write(stream));
    ASSERT_TRUE(WaitUntil([&] { return connection->ReceiveQueueCount() == 3; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // let the rest arrive and be refused
    // This single poll has to report the overflow and tell the close as well.
    connection->Poll();
    Connection::s_MaxReceiveQueue = saved;
    EXPECT_TRUE(context.HasErrorStartingWith("Receive Queue Overflow"));
    EXPECT_EQ(context.ClosedCount, 1);
    EXPECT_LE(context.Messages.size(), 3u);
    EXPECT_TRUE(peer.WaitForPeerClose());
}

TEST(Connection, AnAddressThatNeverAnswersCallsBackNoneOnTheFirstPollAfterFifteenSeconds) {
    RawListener listener(0);
    RawSocket filler = RawSocket::ConnectTo(listener.Port()); // the accept queue is full: SYNs go unanswered
    // The time limit is measured on this clock, so the test passes fifteen seconds without waiting
    // for them.
    ManualClock clock;
    std::vector<IConnection*> callbacks;
    bool called = false;
    RecordingContext context;
    Connection connection(
        {Loopback, PortOf(listener)},
        [&](IConnection* c) {
            called = true;
            callbacks.push_back(c);
        },
        clock.Function());
    connection.SetContext(&context);

    clock.Advance(15'000);
    connection.Poll();
    EXPECT_FALSE(called) << "exactly 15 s is still within the limit";
    // At 15,001 ms the limit is passed, and the very next poll must call back with null.
    clock.Advance(1);
    connection.Poll();
    EXPECT_EQ(callbacks, std::vector<IConnection*>{nullptr});
    // Here the context hears of the close in addition to the callback, which still runs only once.
    ASSERT_TRUE(PollUntil({&connection}, [&] { return context.ClosedCount == 1; }));
    EXPECT_EQ(callbacks.size(), 1u);
}

TEST(Connection, ARefusedConnectWithAContextTellsTheErrorAndTheCloseAtOnceAndCallsNothingBack) {
    int freePort;
    {
        // The probe takes a free port and gives it up at the end of the block, so nothing listens
        // there and the connect is refused.
        RawListener probe;
        freePort = probe.Port();
    }
    ManualClock clock; // stands still: the close cannot come from the time limit
    std::vector<IConnection*> callbacks;
    RecordingContext context;
    Connection connection(
        {Loopback, static_cast<std::uint16_t>(freePort)}, [&](IConnection* c) { callbacks.push_back(c); },
        clock.Function());
    connection.SetContext(&context);
    ASSERT_TRUE(PollUntil({&connection}, [&] { return context.ClosedCount == 1; }));
    EXPECT_TRUE(callbacks.empty()) << "the context heard the close";
    EXPECT_TRUE(context.HasErrorStartingWith("error:Socket Connect"));
    EXPECT_FALSE(connection.IsConnected());
    connection.Poll();
    EXPECT_EQ(context.ClosedCount, 1) << "told once";
}

TEST(Connection, ARefusedConnectWithoutAContextCallsBackNoneOnce) {
    int freePort;
    {
        RawListener probe;
        freePort = probe.Port();
    }
    std::vector<IConnection*> callbacks;
    Connection connection({Loopback, static_cast<std::uint16_t>(freePort)},
                          [&](IConnection* c) { callbacks.push_back(c); });
    // With no context set, the callback is the only way to learn of the failure; the three polls
    // after it must not repeat the call.
    ASSERT_TRUE(PollUntil({&connection}, [&] { return !callbacks.empty(); }));
    for (int i = 0; i < 3; ++i)
        connection.Poll();
    EXPECT_EQ(callbacks, std::vector<IConnection*>{nullptr});
}

} // namespace
