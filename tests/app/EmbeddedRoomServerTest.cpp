// game-client's in-process room server: it runs beside the booted client on the embedded servers and keeps its own
// idle check while the client's polling links have theirs switched off for the whole process; a client of a game
// server of its own starts none.
#include <gtest/gtest.h>

#include "InProcessClient.h"
#include "net/socket/PollingConnection.h"
#include "room/RoomServer.h"
#include "rooms/RoomServerVersion.h"
#include "support/client/DevPeer.h"
#include "support/client/RoomPeer.h"

namespace {

using Json = gc_test::RoomPeer::Json;

// Asks for a co-operative room as a member's client does, with the account's live session at the game server.
Json CreateRoom(const std::string& aid, const std::string& session) {
    return {{"CreateR", "304"},
            {"AID", aid},
            {"VKY", std::string(Game::RoomServerVersion::Value())},
            {"AutoMatch", false},
            {"Data", {{"AID", aid}, {"Name", "Player"}, {"Level", 1}, {"RoleIDs", {"1002"}}, {"Session", session}}}};
}

TEST(EmbeddedRoomServer, ClosesASilentLinkAfterEighteenSecondsWithTheClientsIdleCheckOff) {
    app_test::InProcessClient::Setup setup;
    setup.embeddedServers = true;
    app_test::InProcessClient client(std::move(setup));
    ASSERT_TRUE(client.Boot());
    room::RoomServer* server = client.App().LocalRoomServer();
    ASSERT_NE(server, nullptr) << "no in-process room server";
    ASSERT_TRUE(server->Running());
    // It reads the scene and level-design tables the client has loaded by the lobby.
    ASSERT_TRUE(client.StepUntil([&client] { return client.App().Reached("lobby"); }, 90));
    const int savedTimeOut = Net::PollingConnection::s_TimeOut;
    Net::PollingConnection::s_TimeOut = -1; // as the client's room link sets it

    // Both links are members of a room of their own (the embedded servers share a key, so the embedded game server
    // checks them): a link that enters none is closed long before.
    gc_test::DevPeer accounts(client.App().ServerAddress());
    gc_test::RoomPeer silent(server->Port());
    gc_test::RoomPeer beating(server->Port());
    for (gc_test::RoomPeer* peer : {&silent, &beating}) {
        const Json login = accounts.Login("");
        ASSERT_TRUE(login.is_object() && login.contains("AID")) << login.dump();
        const std::string aid = login["AID"];
        peer->Send(CreateRoom(aid, accounts.sessions.at(aid)));
        ASSERT_TRUE(peer->WaitFor("CreateR").is_object()) << "the in-process room server checks its members";
    }
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    double lastBeat = 0;
    while (!silent.closed && since() < 25) {
        client.StepFor(0.2);
        silent.Poll();
        if (since() - lastBeat >= 3) {
            beating.Send({{"HB", 1}});
            lastBeat = since();
        }
        beating.Poll();
    }
    EXPECT_TRUE(silent.closed);
    EXPECT_GE(since(), 17.5) << "closed before its idle limit";
    EXPECT_TRUE(beating.Connected()) << "a link that beats stays";
    Net::PollingConnection::s_TimeOut = savedTimeOut;
}

TEST(EmbeddedRoomServer, AClientOfAGameServerOfItsOwnStartsNone) {
    app_test::InProcessClient client({});
    ASSERT_TRUE(client.Boot());
    EXPECT_EQ(client.App().LocalRoomServer(), nullptr) << "the game server names its own room server";
    EXPECT_EQ(client.App().LocalServer(), nullptr);
    EXPECT_EQ(client.LogText().find("room: serving"), std::string::npos) << client.LogText();
}

} // namespace
