/*
 * Runs a listening ConnectionManager and its clients in one thread over loopback, checking how
 * many connections a poll takes in, when they are announced and how a close from either end is
 * told. Each test listens on port 0, so the system picks a free port that ListenPort() then gives.
 * The manager takes connections in and announces them inside Poll(), so the tests poll until the
 * wanted state shows and then check it.
 */
#include "net/socket/ConnectionManager.h"
#include "net/socket/PollingConnection.h"

#include "SocketTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace SocketTest;
using Net::ConnectionManager;
using Net::IConnection;

// Echoes every message back on the connection it came from.
class EchoContext : public RecordingContext {
public:
    void OnDataReceive(IConnection& connection, const Json& data) override {
        RecordingContext::OnDataReceive(connection, data);
        connection.Send(data);
    }
};

TEST(ConnectionManager, AcceptsFifteenPendingConnectionsPerPoll) {
    ConnectionManager manager;
    ASSERT_TRUE(manager.Listen(0, Loopback));
    std::vector<std::unique_ptr<Net::PollingConnection>> clients;
    for (int i = 0; i < 20; ++i)
        clients.push_back(std::make_unique<Net::PollingConnection>(
            Net::EndPoint{Loopback, static_cast<std::uint16_t>(manager.ListenPort())}, nullptr));
    // Connects complete in the kernel's backlog; wait until all twenty are there to be accepted.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The first poll stops at fifteen of the twenty waiting; the second takes the other five, 15 +
    // 5 = 20.
    manager.Poll();
    EXPECT_EQ(manager.ConnectionCount(), 15u);
    manager.Poll();
    EXPECT_EQ(manager.ConnectionCount(), 20u);
}

TEST(ConnectionManager, KeepsNewConnectionsUntilSomeoneListensThenAnnouncesThemInOrder) {
    ConnectionManager manager;
    ASSERT_TRUE(manager.Listen(0, Loopback));
    Net::PollingConnection first({Loopback, static_cast<std::uint16_t>(manager.ListenPort())}, nullptr);
    Net::PollingConnection second({Loopback, static_cast<std::uint16_t>(manager.ListenPort())}, nullptr);
    // Nobody has subscribed yet, so these polls take both connections in while the manager has to
    // hold back their announcements.
    ASSERT_TRUE(WaitUntil([&] {
        manager.Poll();
        return manager.ConnectionCount() == 2;
    }));
    std::vector<std::shared_ptr<IConnection>> announced;
    manager.OnNewConnectionEvent.Subscribe([&](const std::shared_ptr<IConnection>& c) { announced.push_back(c); });
    manager.Poll();
    EXPECT_EQ(announced.size(), 2u);
    manager.Poll();
    EXPECT_EQ(announced.size(), 2u) << "each connection is announced once";
}

TEST(ConnectionManager, ServesAnEchoAndForgetsClosedConnections) {
    ConnectionManager manager;
    ASSERT_TRUE(manager.Listen(0, Loopback));
    EchoContext serverContext;
    manager.OnNewConnectionEvent.Subscribe(
        [&](const std::shared_ptr<IConnection>& c) { c->SetContext(&serverContext); });

    // Declared before the client, so it outlives the connection that is given its address.
    RecordingContext clientContext;
    auto client = std::make_unique<Net::PollingConnection>(
        Net::EndPoint{Loopback, static_cast<std::uint16_t>(manager.ListenPort())}, nullptr);
    client->SetContext(&clientContext);
    client->Send(Json{{"fun", "Echo"}, {"n", 1}});
    // One thread serves both ends, so each round polls both: the message goes out to the manager,
    // through EchoContext and back to clientContext.
    ASSERT_TRUE(WaitUntil([&] {
        client->Poll();
        manager.Poll();
        return clientContext.Messages.size() == 1;
    }));
    EXPECT_EQ(clientContext.Messages[0], (Json{{"fun", "Echo"}, {"n", 1}}));

    client.reset(); // the client goes away
    ASSERT_TRUE(WaitUntil([&] {
        manager.Poll();
        return manager.ConnectionCount() == 0;
    }));
    EXPECT_EQ(serverContext.ClosedCount, 1);
}

TEST(ConnectionManager, CloseStopsListeningAndTellsEveryConnection) {
    ConnectionManager manager;
    ASSERT_TRUE(manager.Listen(0, Loopback));
    // Read while the manager still listens, because the port is needed again after Close().
    const int port = manager.ListenPort();
    RecordingContext serverContext;
    manager.OnNewConnectionEvent.Subscribe(
        [&](const std::shared_ptr<IConnection>& c) { c->SetContext(&serverContext); });
    Net::PollingConnection client({Loopback, static_cast<std::uint16_t>(port)}, nullptr);
    // The connection has to be taken in before Close(), or there would be none to tell and
    // ClosedCount would stay 0.
    ASSERT_TRUE(WaitUntil([&] {
        manager.Poll();
        return manager.ConnectionCount() == 1;
    }));
    manager.Close();
    // No Poll() follows Close(), so the connection must be dropped and its context told by the
    // time Close() returns.
    EXPECT_EQ(manager.ConnectionCount(), 0u);
    EXPECT_EQ(serverContext.ClosedCount, 1);
    EXPECT_FALSE(RawSocket::ConnectTo(port).IsOpen()) << "nothing listens any more";
}

} // namespace
