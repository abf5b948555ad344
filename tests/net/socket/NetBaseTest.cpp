/*
 * Runs NetClient and NetServer over real loopback sockets and checks the bytes they exchange, the
 * events they raise and the states they reach. Raw peers send and read exact bytes on one side of
 * the link; EchoServer joins both classes for a full round trip. Events come from pool threads, so
 * EventLog gathers them under a mutex and the tests wait for a condition before they compare.
 */
#include "net/socket/AcceptedSocket.h"
#include "net/socket/NetClient.h"
#include "net/socket/NetServer.h"

#include "SocketTestSupport.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

using namespace SocketTest;
using Net::NetClient;
using Net::NetServer;
using Net::SocketState;

// Collects a NetBase's events from the pool threads.
struct EventLog {
    // Subscribes during construction, so build the log before the endpoint connects or listens;
    // earlier events are not recorded.
    explicit EventLog(Net::NetBase& endpoint) {
        endpoint.DataArrived().Subscribe([this](const Net::NetSockDataArrivalEventArgs& a) {
            std::lock_guard lock(mutex);
            // Copies the bytes into a string of its own, so the stored payload does not depend on
            // the event's data after the handler returns.
            payloads.emplace_back(a.Data.begin(), a.Data.end());
        });
        endpoint.ErrorReceived().Subscribe([this](const Net::NetSockErrorReceivedEventArgs& a) {
            std::lock_guard lock(mutex);
            // Joins function and message with ": ", which is why HasError can be asked for "Send:
            // data cannot be empty" or for the function name alone.
            errors.push_back(a.Function + ": " + a.Exception);
        });
        endpoint.Disconnected().Subscribe([this](const Net::NetSocketDisconnectedEventArgs& a) {
            std::lock_guard lock(mutex);
            reasons.push_back(a.Reason);
        });
    }
    // Returns a copy made under the lock, so a test can compare it while pool threads go on
    // appending.
    std::vector<std::string> Payloads() {
        std::lock_guard lock(mutex);
        return payloads;
    }
    std::vector<std::string> Errors() {
        std::lock_guard lock(mutex);
        return errors;
    }
    std::vector<std::string> Reasons() {
        std::lock_guard lock(mutex);
        return reasons;
    }
    // Must not lock the mutex itself: Errors() takes it, and std::mutex is not recursive. The loop
    // runs over the returned copy.
    bool HasError(const std::string& prefix) {
        for (const auto& e : Errors())
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }

    std::mutex mutex;
    std::vector<std::string> payloads, errors, reasons;
};

// A client connected to a raw loopback peer.
class NetClientWithRawPeer : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener already listens as a constructed member, so its port is known here and the
        // connection can wait in its queue until Accept.
        client.Connect({Loopback, static_cast<std::uint16_t>(listener.Port())});
        peer = listener.Accept();
        ASSERT_TRUE(peer.IsOpen());
        // Accepting on the peer's side does not mean that the client has recorded its own connect
        // yet, so the tests start from Connected.
        ASSERT_TRUE(WaitUntil([&] { return client.State() == SocketState::Connected; }));
    }

    // Members are built in this order: the listener supplies the port, and log needs a constructed
    // client to subscribe to.
    RawListener listener;
    NetClient client;
    EventLog log{client};
    RawSocket peer;
};

TEST_F(NetClientWithRawPeer, SendsFramesInOrderWithTheMarkerAndLength) {
    client.Send(std::string_view("first"));
    client.Send(std::string_view("second"));
    const Bytes expected = [] {
        Bytes b = Frame("first");
        const Bytes s = Frame("second");
        b.insert(b.end(), s.begin(), s.end());
        return b;
    }();
    // TCP keeps no message boundaries, so both frames are compared as one run of bytes.
    EXPECT_EQ(peer.Read(expected.size()), expected);
}

TEST_F(NetClientWithRawPeer, ReportsAnEmptyPayloadAndSendsNothing) {
    client.Send(std::string_view(""));
    // Needs no wait: the error is reported within Send, on the calling thread.
    EXPECT_TRUE(log.HasError("Send: data cannot be empty"));
    client.Send(std::string_view("x"));
    // Six bytes are a 5-byte header and "x". Had the empty payload been sent, its header would
    // come first and the comparison would fail.
    EXPECT_EQ(peer.Read(6), Frame("x"));
}

TEST_F(NetClientWithRawPeer, ReportsThePeersCloseAsNoBytesReceived) {
    peer.Close();
    // The I/O thread records the reason after the state reads closed: wait for both.
    ASSERT_TRUE(WaitUntil([&] { return client.State() == SocketState::Closed && !log.Reasons().empty(); }));
    EXPECT_EQ(log.Reasons(), std::vector<std::string>{"No Bytes Received"});
}

TEST_F(NetClientWithRawPeer, ClosingTwiceDoesNothingTheSecondTimeAndReportsTheIncompleteFrame) {
    // A whole frame and the start of another in one write: once the first arrived, the rest is buffered.
    Bytes stream = Frame("probe");
    Bytes partial = Frame("0123456789");
    // Takes the header and three of the ten payload bytes, the numbers expected in the error after
    // Close.
    stream.insert(stream.end(), partial.begin(), partial.begin() + 8);
    ASSERT_TRUE(peer.Write(stream));
    ASSERT_TRUE(WaitUntil([&] { return log.Payloads().size() == 1; }));

    // The first reason must be the one reported; "second" must not show up as another Disconnected
    // event.
    client.Close("first");
    client.Close("second");
    EXPECT_EQ(log.Reasons(), std::vector<std::string>{"first"});
    EXPECT_TRUE(log.HasError("Close Buffer: Incomplete Message (3 of 10 bytes received)"));
    EXPECT_TRUE(client.IsClose());
    EXPECT_TRUE(peer.WaitForPeerClose());
}

struct BadStreamCase {
    std::string Name;
    Bytes Stream;
    std::string Reason;
};

std::ostream& operator<<(std::ostream& out, const BadStreamCase& c) {
    return out << c.Name;
}

// Uses WithParamInterface because the fixture already derives from Test; TestWithParam would add a
// second Test base.
class NetClientBadStream : public NetClientWithRawPeer, public ::testing::WithParamInterface<BadStreamCase> {};

TEST_P(NetClientBadStream, ClosesTheLinkWithALoggedReason) {
    ASSERT_TRUE(peer.Write(GetParam().Stream));
    // The I/O thread records the reason after the state reads closed: wait for both.
    ASSERT_TRUE(WaitUntil([&] { return client.State() == SocketState::Closed && !log.Reasons().empty(); }));
    // Compares the full list, so a bad length must lead to exactly one disconnect with this
    // reason.
    EXPECT_EQ(log.Reasons(), std::vector<std::string>{GetParam().Reason});
    EXPECT_TRUE(log.HasError("Receive Frame"));
    EXPECT_TRUE(peer.WaitForPeerClose());
}

INSTANTIATE_TEST_SUITE_P(Lengths, NetClientBadStream,
                         ::testing::Values(BadStreamCase{"Negative", HeaderWithLength(-1), "Negative Frame Length"},
                                           BadStreamCase{"Oversized",
                                                         HeaderWithLength(Net::FrameCodec::MaxPayloadLength + 1),
                                                         "Frame Length Over Limit"}),
                         [](const auto& p) { return p.param.Name; });

TEST(NetClient, ReportsARefusedConnectAndCanConnectAgainAfterwards) {
    int freePort;
    {
        // Borrows a port number from a short-lived listener, so that the connect below finds it
        // closed.
        RawListener probe;
        freePort = probe.Port();
    } // nothing listens there now
    NetClient client;
    EventLog log(client);
    client.Connect({Loopback, static_cast<std::uint16_t>(freePort)});
    // Connect does not report the refusal through a return value here; it arrives as a
    // Disconnected event, so the test waits for one.
    ASSERT_TRUE(WaitUntil([&] { return !log.Reasons().empty(); }));
    EXPECT_EQ(log.Reasons().front(), "Socket Connect Exception");
    EXPECT_TRUE(log.HasError("Socket Connect"));

    RawListener listener;
    // Uses the same client again: a failed connect must leave it able to start a new one.
    client.Connect({Loopback, static_cast<std::uint16_t>(listener.Port())});
    RawSocket peer = listener.Accept();
    EXPECT_TRUE(WaitUntil([&] { return client.State() == SocketState::Connected; }));
}

TEST(NetClient, RefusesToConnectWhileConnecting) {
    RawListener listener(0);
    RawSocket filler = RawSocket::ConnectTo(listener.Port()); // fills the accept queue: the next connect hangs
    NetClient client;
    EventLog log(client);
    client.Connect({Loopback, static_cast<std::uint16_t>(listener.Port())});
    // Guards the setup: if the first connect had already finished, the second would be refused for
    // another reason or not at all.
    ASSERT_EQ(client.State(), SocketState::Connecting);
    client.Connect({Loopback, static_cast<std::uint16_t>(listener.Port())});
    EXPECT_TRUE(log.HasError("Connect: Cannot connect socket is Connecting"));
    // One entry in total: the refused second call reports its reason, and the pending first one
    // has reported none.
    EXPECT_EQ(log.Reasons(), std::vector<std::string>{"Connect Exception"});
}

// A listening NetServer that serves each accepted socket with an echoing NetServer endpoint.
class EchoServer {
public:
    EchoServer() {
        // Subscribed before Listen, so a client that connects at once still finds a handler.
        listener_.ConnectionRequested().Subscribe([this](const Net::NetSockConnectionRequestEventArgs& args) {
            auto session = std::make_shared<NetServer>();
            // The session holds this handler. Capturing the shared_ptr in it would make the
            // session own itself, and it would not be freed when sessions_ is cleared.
            std::weak_ptr<NetServer> weak = session;
            // Subscribed before Accept, so the first frame cannot arrive ahead of the echo
            // handler.
            session->DataArrived().Subscribe([weak](const Net::NetSockDataArrivalEventArgs& data) {
                if (auto self = weak.lock()) self->Send(std::span<const std::uint8_t>(data.Data));
            });
            session->Accept(args.Client);
            std::lock_guard lock(mutex_);
            // Keeps the session alive after the handler returns; the local shared_ptr ends here
            // and the echo handler holds a weak reference.
            sessions_.push_back(session);
        });
        // Port 0 lets the system choose a free port, which Port() then reports to the clients.
        listener_.Listen(0, Loopback);
    }
    ~EchoServer() {
        listener_.Close("test over");
        std::lock_guard lock(mutex_);
        sessions_.clear();
    }
    int Port() const { return listener_.LocalPort(); }
    SocketState State() const { return listener_.State(); }
    std::size_t SessionCount() {
        std::lock_guard lock(mutex_);
        return sessions_.size();
    }

private:
    NetServer listener_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<NetServer>> sessions_;
};

TEST(NetServer, AcceptsClientsAndEchoesTheirFrames) {
    EchoServer server;
    ASSERT_EQ(server.State(), SocketState::Listening);
    ASSERT_GT(server.Port(), 0);

    NetClient first, second;
    EventLog firstLog(first), secondLog(second);
    first.Connect({Loopback, static_cast<std::uint16_t>(server.Port())});
    second.Connect({Loopback, static_cast<std::uint16_t>(server.Port())});
    ASSERT_TRUE(
        WaitUntil([&] { return first.State() == SocketState::Connected && second.State() == SocketState::Connected; }));
    first.Send(std::string_view("ping-1"));
    first.Send(std::string_view("ping-2"));
    second.Send(std::string_view("pong"));
    // Waits for the echoes by count; the contents are compared afterwards, so a wrong text gives a
    // readable difference instead of a timeout.
    ASSERT_TRUE(WaitUntil([&] { return firstLog.Payloads().size() == 2 && secondLog.Payloads().size() == 1; }));
    // The order must hold within one link. The second client has a session of its own, so "pong"
    // must not turn up here.
    EXPECT_EQ(firstLog.Payloads(), (std::vector<std::string>{"ping-1", "ping-2"}));
    EXPECT_EQ(secondLog.Payloads(), std::vector<std::string>{"pong"});
    EXPECT_EQ(server.SessionCount(), 2u);
}

TEST(NetServer, ReportsAListenOnAPortInUse) {
    // Holds the port for the whole test, so Listen must fail at once, return false and leave the
    // server Closed.
    RawListener taken;
    NetServer server;
    EventLog log(server);
    EXPECT_FALSE(server.Listen(static_cast<std::uint16_t>(taken.Port()), Loopback));
    EXPECT_TRUE(log.HasError("Listen"));
    EXPECT_EQ(server.State(), SocketState::Closed);
}

} // namespace
