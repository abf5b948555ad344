/*
 * Drives PollingConnection through its Poll calls and checks batching, timeouts, queue limits and
 * the closing of bad links. PollingPair connects a client to a ConnectionManager and polls both;
 * PollingWithRawPeer puts a raw socket opposite the client to send bytes the class would not
 * produce and to read what it writes. Messages, errors and close notices land in a
 * RecordingContext. Send queues, and Poll moves the data, so what happens between two polls
 * decides how messages are grouped. The limits are static members, so the fixtures put them back
 * after a test.
 */
#include "net/socket/PollingConnection.h"
#include "net/socket/ConnectionManager.h"

#include "SocketTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace SocketTest;
using Net::IConnection;
using Net::PollingConnection;

// Restores the process-wide limits that a test changes.
class PollingLimits : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a changed limit does not reach the next test. A
    // derived fixture that overrides TearDown must call this one.
    void TearDown() override {
        PollingConnection::s_TimeOut = savedTimeOut_;
        PollingConnection::s_SendCount = savedSendCount_;
        PollingConnection::s_MaxBatchedCount = savedBatchCount_;
    }

private:
    // Saved while the fixture is constructed, which is before SetUp, so values changed in a
    // derived SetUp are undone as well.
    int savedTimeOut_ = PollingConnection::s_TimeOut;
    int savedSendCount_ = PollingConnection::s_SendCount;
    int savedBatchCount_ = PollingConnection::s_MaxBatchedCount;
};

// A client PollingConnection and its server-side PollingConnection from a ConnectionManager, on loopback.
class PollingPair : public PollingLimits {
protected:
    void SetUp() override {
        ASSERT_TRUE(manager.Listen(0, Loopback));
        // Subscribed before the first manager.Poll(), which is where the new connection is
        // announced. Setting the context inside the handler means it is in place before messages
        // are delivered.
        manager.OnNewConnectionEvent.Subscribe([this](const std::shared_ptr<IConnection>& c) {
            server = c;
            server->SetContext(&serverContext);
        });
        // The constructor connects before it returns, so IsConnected can be checked without a
        // poll. The null argument means that no connect callback is wanted.
        client = std::make_unique<PollingConnection>(
            Net::EndPoint{Loopback, static_cast<std::uint16_t>(manager.ListenPort())}, nullptr, clock.Function());
        client->SetContext(&clientContext);
        ASSERT_TRUE(client->IsConnected());
        // The server side appears when the manager is polled, so the wait has to poll it too.
        ASSERT_TRUE(WaitUntil([&] {
            manager.Poll();
            return server != nullptr;
        }));
    }

    // Polls client and server until the condition holds (bounded).
    bool Exchange(const std::function<bool()>& condition) {
        return WaitUntil([&] {
            client->Poll();
            manager.Poll();
            return condition();
        });
    }

    // The manager is not given this clock, so advancing it ages the client and leaves the server
    // side alone.
    ManualClock clock;
    Net::ConnectionManager manager;
    std::shared_ptr<IConnection> server;
    std::unique_ptr<PollingConnection> client;
    RecordingContext clientContext, serverContext;
};

TEST_F(PollingPair, ThreeSendsBetweenPollsArriveAsThreeObjectsInOrder) {
    client->Send(Json{{"n", 1}});
    client->Send(Json{{"n", 2}});
    client->Send(Json{{"n", 3}});
    // Counts messages, not frames: the three wait together, though they leave as a carrier and its
    // batch.
    EXPECT_EQ(client->PendingSendCount(), 3u);
    ASSERT_TRUE(Exchange([&] { return serverContext.Messages.size() == 3; }));
    EXPECT_EQ(serverContext.Messages, (std::vector<Json>{{{"n", 1}}, {{"n", 2}}, {{"n", 3}}}));
    EXPECT_EQ(client->PendingSendCount(), 0u);
}

TEST_F(PollingPair, MessagesFlowBothWaysAndTheNextBatchStartsAfresh) {
    client->Send(Json{{"a", 1}});
    ASSERT_TRUE(Exchange([&] { return serverContext.Messages.size() == 1; }));
    client->Send(Json{{"a", 2}});
    server->Send(Json{{"b", 1}});
    ASSERT_TRUE(Exchange([&] { return serverContext.Messages.size() == 2 && clientContext.Messages.size() == 1; }));
    EXPECT_EQ(serverContext.Messages[1], (Json{{"a", 2}}));
    // The second message must be a carrier of its own, without a batch left over from the first
    // exchange.
    EXPECT_FALSE(serverContext.Messages[1].contains("#sd"));
    EXPECT_EQ(clientContext.Messages[0], (Json{{"b", 1}}));
}

TEST_F(PollingPair, AnIdleLinkClosesAfterTheTimeOutButNotAtIt) {
    PollingConnection::s_TimeOut = 18;
    // s_TimeOut is in seconds and the clock in milliseconds. At exactly 18,000 ms the link stays
    // open; the one extra millisecond below makes it 18,001 and closes it.
    clock.Advance(18'000);
    client->Poll();
    EXPECT_TRUE(client->IsConnected());
    clock.Advance(1);
    client->Poll();
    EXPECT_FALSE(client->IsConnected());
    // Protects the begin() + 3 below, which would be undefined with fewer entries. Errors after
    // the third are left open.
    ASSERT_GE(clientContext.Errors.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(clientContext.Errors.begin(), clientContext.Errors.begin() + 3),
              (std::vector<std::string>{"CheckTime", "Update Close", "呼叫PollingConnection.Close"}));
    EXPECT_EQ(clientContext.ClosedCount, 1);
    client->Poll();
    EXPECT_EQ(clientContext.ClosedCount, 1) << "the close is told once";
}

TEST_F(PollingPair, ReceivedDataKeepsTheLinkAlive) {
    PollingConnection::s_TimeOut = 18;
    clock.Advance(17'000);
    server->Send(Json{{"keep", 1}});
    ASSERT_TRUE(Exchange([&] { return clientContext.Messages.size() == 1; }));
    // 34,000 ms have now passed in total, which is beyond the limit, but just 17,000 since the
    // message arrived. The link survives because received data restarts the count.
    clock.Advance(17'000);
    client->Poll();
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(PollingPair, ANegativeTimeOutNeverCloses) {
    // A negative value switches the idle check off, so even a day without data does not close the
    // link.
    PollingConnection::s_TimeOut = -1;
    clock.Advance(24LL * 3600 * 1000);
    client->Poll();
    EXPECT_TRUE(client->IsConnected());
    EXPECT_EQ(clientContext.ClosedCount, 0);
}

TEST_F(PollingPair, ThePeerClosingItsSideRunsTheCloseSequence) {
    PollingConnection::s_TimeOut = -1;
    int ownerNotices = 0;
    // The owner's callback is separate from the context's close notice; the checks below expect
    // one of each.
    client->OnConnectionClosed = [&](IConnection&) { ++ownerNotices; };
    server->Close();
    ASSERT_TRUE(Exchange([&] { return clientContext.ClosedCount == 1; }));
    EXPECT_TRUE(clientContext.HasErrorStartingWith("ReadData No Bytes Received"));
    EXPECT_EQ(ownerNotices, 1);
    EXPECT_EQ(manager.ConnectionCount(), 0u) << "the manager dropped its closed connection";
}

// The limit behind "_sendingQueue.Count" counts queued frames. Sends between two polls join the
// first queued message, so 501 of them make one frame.
TEST_F(PollingPair, ABurstOfFiveHundredAndOneSendsBetweenTwoPollsIsOneFrameAndKeepsTheLink) {
    for (int i = 0; i < 501; ++i)
        client->Send(Json{{"n", i}});
    EXPECT_TRUE(client->IsConnected());
    EXPECT_FALSE(clientContext.HasErrorStartingWith("_sendingQueue.Count")) << "one queued frame is no burst";
    ASSERT_TRUE(Exchange([&] { return serverContext.Messages.size() == 501; }));
    // Compares each message, since a batch taken apart in the wrong order would still give the
    // right count.
    for (int i = 0; i < 501; ++i)
        ASSERT_EQ(serverContext.Messages[static_cast<std::size_t>(i)], (Json{{"n", i}}));
}

TEST_F(PollingPair, ABatchThatCanNeverLeaveStillHasABound) {
    // A peer that stops reading leaves the carrier queued: the messages riding on it are bounded all the same.
    PollingConnection::s_MaxBatchedCount = 50;
    // Sends 52 messages without a poll. The first is the carrier, the next 50 fill the batch up to
    // its limit, and the last one is number 51, the count in the error text.
    for (int i = 0; i <= 51; ++i)
        client->Send(Json{{"n", i}});
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(clientContext.HasErrorStartingWith("_sendingQueue batch > s_MaxBatchedCount:51  last:"));
}

TEST_F(PollingPair, MoreQueuedFramesThanTheLimitCloseAndLogTheMessageWithoutItsSessionId) {
    // With a limit of 0 the first queued frame is already too many, 1 > 0, so the link closes
    // inside Send without a poll.
    PollingConnection::s_SendCount = 0;
    client->Send(Json{{"SessionID", "secret-session"}, {"n", 1}});
    EXPECT_FALSE(client->IsConnected());
    ASSERT_TRUE(clientContext.HasErrorStartingWith("_sendingQueue.Count > s_SendCount:1  last:"));
    // The error quotes the last message, so each logged text is searched, not just the one matched
    // above.
    for (const auto& error : clientContext.Errors)
        EXPECT_EQ(error.find("secret-session"), std::string::npos) << error;
}

// A client PollingConnection talking to a raw peer, to send bytes no endpoint of ours would.
class PollingWithRawPeer : public PollingLimits {
protected:
    void SetUp() override {
        // Set before the client exists: it gets no manual clock here, and a slow transfer must not
        // end in an idle close.
        PollingConnection::s_TimeOut = -1;
        client =
            std::make_unique<PollingConnection>(Net::EndPoint{Loopback, static_cast<std::uint16_t>(listener.Port())},
                                                [this](IConnection* c) { callbacks.push_back(c); });
        client->SetContext(&context);
        peer = listener.Accept();
        ASSERT_TRUE(peer.IsOpen());
        // The constructor calls back once, with the new connection itself.
        ASSERT_EQ(callbacks, std::vector<IConnection*>{client.get()});
    }

    // Also returns true when the link closes, so a caller waiting for messages must check which of
    // the two happened. A condition that returns false waits for the close alone.
    bool PollUntilClosedOr(const std::function<bool()>& condition) {
        return PollUntil({client.get()}, [&] { return condition() || context.ClosedCount > 0; });
    }
    // Polls without pausing (a poll reads one 8 KiB buffer) while a writer thread streams megabytes; bounded.
    bool DrainUntilClosedOr(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            // Runs before the condition is checked, so a message or close from this poll ends the
            // loop straight away.
            client->Poll();
            if (condition() || context.ClosedCount > 0) return true;
        }
        return false;
    }

    RawListener listener;
    RecordingContext context;
    std::vector<IConnection*> callbacks;
    std::unique_ptr<PollingConnection> client;
    RawSocket peer;
};

TEST_F(PollingWithRawPeer, BatchesEverySendBetweenTwoPollsIntoOneFrame) {
    client->Send(Json{{"n", 1}});
    client->Send(Json{{"n", 2}});
    client->Send(Json{{"n", 3}});
    client->Poll();
    // Compared byte for byte, so key order counts: the first message keeps its own members and the
    // later ones follow in "#sd".
    const std::string expected = R"({"n":1,"#sd":[{"n":2},{"n":3}]})";
    EXPECT_EQ(peer.Read(5 + expected.size()), Frame(expected));
    // A second poll with nothing queued must write nothing; repeating the old batch would show in
    // the read below.
    client->Poll();
    EXPECT_TRUE(peer.Read(1, 50).empty()) << "nothing else was sent";
}

TEST_F(PollingWithRawPeer, AFrameOfNineMillionBytesPasses) {
    // Above the old 8 MiB cap and well inside the room's 32,000,000 bytes.
    const std::string big = R"({"blob":")" + std::string(9'000'000, 'x') + R"("})";
    // Writes from its own thread: the frame does not fit in the socket buffers, so a blocking
    // write here would wait for reads that only this thread's polls perform.
    std::thread writer([&] { EXPECT_TRUE(peer.Write(Frame(big))); });
    const bool delivered = DrainUntilClosedOr([&] { return !context.Messages.empty(); });
    // Joined before the ASSERT lines, because they return from the test, and destroying a joinable
    // std::thread ends the process.
    writer.join();
    ASSERT_TRUE(delivered);
    // The drain also succeeds on a close, so this separates a delivered frame from a dropped link.
    ASSERT_EQ(context.ClosedCount, 0);
    ASSERT_EQ(context.Messages.size(), 1u);
    EXPECT_EQ(context.Messages[0]["blob"].get<std::string>().size(), 9'000'000u);
}

TEST_F(PollingWithRawPeer, BytesWithoutAMarkerPastTheBoundCloseWithTheRetryText) {
    // Sends 8 KiB more than the bound, one read buffer's worth. The write's result is not checked,
    // because the close may cut it short.
    std::thread writer([&] { peer.Write(Bytes(Net::FrameCodec::MaxUnmatchedBytes + 8192, 0x00)); });
    // The link's close makes the writer's send fail, which ends it.
    const bool closed = DrainUntilClosedOr([] { return false; });
    writer.join();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(context.HasErrorStartingWith("IndexOfByteInStream Retry:")) << context.Errors.front();
}

TEST_F(PollingWithRawPeer, DeliversTheCarrierThenOnlyTheObjectsOfItsBatch) {
    // The carrier arrives first and without its "#sd" member. In the batch, "text" and 5 are not
    // objects and are skipped, which leaves two messages.
    ASSERT_TRUE(peer.Write(Frame(R"({"c":0,"#sd":["text",5,{"o":1}]})")));
    ASSERT_TRUE(PollUntilClosedOr([&] { return context.Messages.size() == 2; }));
    EXPECT_EQ(context.Messages, (std::vector<Json>{{{"c", 0}}, {{"o", 1}}}));
}

struct BadFrameCase {
    std::string Name;
    Bytes Stream;
    // Matched as a prefix, so a case can leave out a varying tail such as the byte position in the
    // JSON error.
    std::string Error;
};

std::ostream& operator<<(std::ostream& out, const BadFrameCase& c) {
    return out << c.Name;
}

// Takes its parameter through WithParamInterface, since the fixture already brings the Test base.
class PollingBadFrame : public PollingWithRawPeer, public ::testing::WithParamInterface<BadFrameCase> {};

TEST_P(PollingBadFrame, ClosesTheLinkWithTheCause) {
    ASSERT_TRUE(peer.Write(GetParam().Stream));
    // The condition is false throughout, so this succeeds when the close notice arrives and fails
    // if the link stays open.
    ASSERT_TRUE(PollUntilClosedOr([] { return false; }));
    EXPECT_TRUE(context.HasErrorStartingWith(GetParam().Error)) << context.Errors.front();
    EXPECT_TRUE(peer.WaitForPeerClose());
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PollingBadFrame,
    ::testing::Values(BadFrameCase{"NegativeLength", HeaderWithLength(-7),
                                   "ReadData Exception:Frame length -7 is negative"},
                      // A frame the link could never hold: the room link's retry text with its length.
                      BadFrameCase{"OversizedLength", HeaderWithLength(Net::FrameCodec::MaxPayloadLength + 1),
                                   "Read Data Retry Too Much:32000001"},
                      BadFrameCase{"NotAnObject", Frame("[1]"), "ReadData Exception:frame is not a JSON object"},
                      BadFrameCase{"NotJson", Frame("{\"SessionID\":"), "ReadData Exception:invalid JSON at byte"},
                      // Parsing a value this deep followed by another member overflowed the stack
                      // (fuzz/corpus/polling_receive/deep_nesting.bin).
                      BadFrameCase{"NestedTooDeeply",
                                   Frame("{\"a\":" + std::string(8000, '[') + std::string(8000, ']') + ",\"b\":1}"),
                                   "ReadData Exception:frame nests deeper than 100 levels"}),
    [](const auto& p) { return p.param.Name; });

TEST(PollingConnection, AFailedConnectCallsBackNoneAndLeavesAnUnusableConnection) {
    int freePort;
    {
        RawListener probe;
        freePort = probe.Port();
    }
    std::vector<IConnection*> callbacks;
    PollingConnection connection({Loopback, static_cast<std::uint16_t>(freePort)},
                                 [&](IConnection* c) { callbacks.push_back(c); });
    // The constructor reports the failure by one call with a null pointer instead of throwing.
    EXPECT_EQ(callbacks, std::vector<IConnection*>{nullptr});
    EXPECT_FALSE(connection.IsConnected());
    RecordingContext context;
    connection.SetContext(&context);
    connection.Send(Json{{"x", 1}});
    connection.Poll();
    // Send and Poll both meet the dead connection, yet the context, attached after the failure,
    // hears of the close once.
    EXPECT_EQ(context.ClosedCount, 1);
}

} // namespace
