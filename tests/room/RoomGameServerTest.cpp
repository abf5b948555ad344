// The room server against the devserver: real sessions checked over the room routes, the AI account, the room
// reports and the listing, and the routes closed to clients.
#include "RoomTestSupport.h"

#include <algorithm>

#include "devserver/DevClock.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "devserver/RoomServerHandler.h"
#include "devserver/StageHandler.h"
#include "engine/base/DateTime.h"
#include "room/RoomSettings.h"
#include "support/client/DevPeer.h"

namespace room_test {
namespace {

class RoomWithGameServer : public ::testing::Test {
protected:
    void SetUp() override {
        LoadContentOnce();
        ASSERT_TRUE(dev.Start());
        peerOfDev = std::make_unique<gc_test::DevPeer>(dev.Address());
        room::RoomServerOptions options;
        options.settings = room::RoomSettings::Load(eng::Folders::Resources());
        options.gameServerAddress = dev.Address();
        server = std::make_unique<room::RoomServer>(std::move(options));
        ASSERT_TRUE(server->Start());
        dev.SetRoomServerAddress(server->Address());
    }
    void TearDown() override {
        server->Stop();
        dev.Stop();
    }
    // A create or join with the account's live session.
    Json WithSession(Json message, const std::string& aid) {
        message["Data"]["Session"] = client().sessions.at(aid);
        return message;
    }

    devserver::DevServer dev;
    std::unique_ptr<room::RoomServer> server;
    std::unique_ptr<gc_test::DevPeer> peerOfDev;
    gc_test::DevPeer& client() { return *peerOfDev; }
};

TEST_F(RoomWithGameServer, TheShippedSettingsMatchTheBuildAndTheDevserver) {
    const auto settings = room::RoomSettings::Load(eng::Folders::Resources());
    EXPECT_EQ(settings.version, Game::RoomServerVersion::Value());
    EXPECT_EQ(settings.version.size(), Game::RoomServerVersion::Length);
    EXPECT_EQ(settings.roomServerKey, devserver::RoomServerHandler::DemoKey);
    EXPECT_EQ(devserver::DevServerOptions{}.roomServerKey, devserver::RoomServerHandler::DemoKey);
    EXPECT_EQ(settings.idleSeconds, 18);
}

TEST_F(RoomWithGameServer, ALiveSessionGetsInAndAnotherSessionDoesNot) {
    ASSERT_TRUE(client().Login(devserver::DevStore::KnownAccountID).is_object());
    const std::string master = devserver::DevStore::KnownAccountID;
    RoomPeer peer(server->Port());
    peer.Send(WithSession(CreateMessage(master), master));
    const Json created = peer.WaitFor("CreateR");
    ASSERT_TRUE(created.is_object());
    const std::string roomId = created["CreateR"]["ID"];

    const Json other = client().Login("");
    ASSERT_TRUE(other.is_object());
    const std::string aid = other["AID"];
    RoomPeer thief(server->Port());
    Json join = JoinMessage(aid, roomId);
    join["Data"]["Session"] = client().sessions.at(master); // another account's session
    thief.Send(join);
    EXPECT_TRUE(thief.WaitFor("JoinErr").is_object());
    EXPECT_TRUE(thief.WaitClosed());

    RoomPeer joiner(server->Port());
    joiner.Send(WithSession(JoinMessage(aid, roomId), aid));
    EXPECT_TRUE(joiner.WaitFor("JoinR").is_object());
    // Each member check carried that member's claim and nothing else: the master's session, the one the thief
    // gave, the joiner's own.
    std::vector<std::pair<std::string, std::string>> checked;
    for (const auto& request : dev.Journal()) {
        if (request.route != "RoomServerHandler.CheckMember") continue;
        const Json data = Json::parse(request.data);
        EXPECT_EQ(data.size(), 3u) << request.data;
        EXPECT_EQ(data["RoomKey"], devserver::RoomServerHandler::DemoKey);
        checked.emplace_back(data["AID"], data["Session"]);
    }
    const std::vector<std::pair<std::string, std::string>> expected{
        {master, client().sessions.at(master)}, {aid, client().sessions.at(master)}, {aid, client().sessions.at(aid)}};
    EXPECT_EQ(checked, expected);
    // The game server lists the room server and knows where the room is.
    const Json where = client().SendJson("MatchRoomHandler.GetRoomServerIP", {{"AID", aid}, {"RoomID", roomId}});
    ASSERT_TRUE(where.is_object()) << where.dump();
    EXPECT_EQ(where["Port"], server->Port());
    EXPECT_EQ(where["ID"], roomId);
}

TEST_F(RoomWithGameServer, ACoOperativeFightEndsWithOneEndOfFightRequestPerMemberCarryingItsOwnSession) {
    ASSERT_TRUE(client().Login(devserver::DevStore::KnownAccountID).is_object());
    const std::string master = devserver::DevStore::KnownAccountID;
    const Json other = client().Login("");
    ASSERT_TRUE(other.is_object());
    const std::string aid = other["AID"];
    // Waiting on one member moves the other too.
    std::unique_ptr<RoomPeer> peers[2];
    const auto pump = [&peers] {
        for (auto& peer : peers)
            if (peer) peer->PollLink();
    };
    peers[0] = std::make_unique<RoomPeer>(server->Port(), pump);
    peers[1] = std::make_unique<RoomPeer>(server->Port(), pump);
    RoomPeer& a = *peers[0];
    RoomPeer& b = *peers[1];
    a.Send(WithSession(CreateMessage(master), master));
    const Json created = a.WaitFor("CreateR");
    ASSERT_TRUE(created.is_object());
    b.Send(WithSession(JoinMessage(aid, created["CreateR"]["ID"]), aid));
    ASSERT_TRUE(b.WaitFor("JoinR").is_object());
    a.Send({{"StartR", "LD"}});
    ASSERT_TRUE(b.WaitFor("AskStartR").is_object());
    b.Send({{"CanStartR", true}});
    ASSERT_TRUE(a.WaitFor("StartR").is_object());
    a.Send(FighterSpawn(master, master + "_1", false));
    a.Send(FighterSpawn(master, master + "_2", true));
    b.Send(FighterSpawn(aid, aid + "_1", false));
    ASSERT_TRUE(b.WaitFor("SpawnID").is_object());
    ASSERT_TRUE(b.WaitFor("SpawnID").is_object()) << "the monster";
    a.Send({{"LLoaded", 1}});
    b.Send({{"LLoaded", 1}});
    ASSERT_TRUE(a.WaitFor("PVEStart").is_object());
    ASSERT_TRUE(b.WaitFor("PVEStart").is_object());
    b.Send(HitMessage(aid + "_1", master + "_2", 1'000'000));
    // Won once the quiet time after the last monster passed; the game server's replies come back in the results.
    const Json overA = a.WaitFor("GameOver", 20000);
    const Json overB = b.WaitFor("GameOver", 20000);
    ASSERT_TRUE(overA.is_object());
    ASSERT_TRUE(overB.is_object());
    for (const Json* over : {&overA, &overB}) {
        const Json& result = (*over)["GameOver"];
        EXPECT_EQ(result["Win"], true);
        EXPECT_EQ(result["Error"], "");
        ASSERT_TRUE(result["Result"].is_object()) << result.dump();
        EXPECT_EQ(result["Result"]["ItemList"][0]["Count"], devserver::StageHandler::EndGameMoney);
    }
    EXPECT_GT(overB["GameOver"]["BossDamage"].get<std::int64_t>(), 0);
    EXPECT_EQ(overA["GameOver"]["BossDamage"], 0);
    std::vector<std::string> ended;
    for (const auto& request : dev.Journal()) {
        if (request.route != "RoomServerHandler.PVEEndGame") continue;
        const Json data = Json::parse(request.data);
        EXPECT_EQ(data["RoomKey"], devserver::RoomServerHandler::DemoKey);
        EXPECT_EQ(data["Session"], client().sessions.at(data["AID"])) << "the member's own session";
        EXPECT_EQ(data["Scene"], kCoopScene);
        ended.push_back(data["AID"]);
    }
    std::sort(ended.begin(), ended.end());
    std::vector<std::string> members{master, aid};
    std::sort(members.begin(), members.end());
    EXPECT_EQ(ended, members);
}

TEST_F(RoomWithGameServer, TheAIAccountFillsTheRoom) {
    ASSERT_TRUE(client().Login(devserver::DevStore::KnownAccountID).is_object());
    const std::string master = devserver::DevStore::KnownAccountID;
    RoomPeer peer(server->Port());
    peer.Send(WithSession(CreateMessage(master), master));
    ASSERT_TRUE(peer.WaitFor("CreateR").is_object());
    peer.Send({{"GetAI", true}});
    const Json ai = peer.WaitFor("AIData");
    ASSERT_TRUE(ai.is_object());
    ASSERT_EQ(ai["AIData"]["Datas"].size(), 3u);
    EXPECT_EQ(ai["AIData"]["Datas"][0]["Info"]["_id"], devserver::RoomServerHandler::AIAccountID);
    ASSERT_TRUE(peer.PollUntil([&] {
        int bots = 0;
        for (const auto& message : peer.received)
            if (message.contains("Data") && message["Data"]["IsAI"] == true) ++bots;
        return bots == 3;
    }));
}

TEST_F(RoomWithGameServer, ARoomWhoseReportsStopDropsOutAtItsExpiry) {
    ASSERT_TRUE(client().Login(devserver::DevStore::KnownAccountID).is_object());
    const std::string master = devserver::DevStore::KnownAccountID;
    RoomPeer peer(server->Port());
    peer.Send(WithSession(CreateMessage(master), master));
    const Json created = peer.WaitFor("CreateR");
    ASSERT_TRUE(created.is_object());
    const std::string roomId = created["CreateR"]["ID"];
    const Json ask{{"AID", master}, {"RoomID", roomId}};
    ASSERT_TRUE(peer.PollUntil([&] { return client().SendJson("MatchRoomHandler.GetRoomServerIP", ask).is_object(); }));
    // The room server dies: no more reports; past the expiry the game server no longer names the room.
    server->Stop();
    const auto later = eng::DateTime::SystemUtcNow().AddSeconds(
        room::RoomSettings::Load(eng::Folders::Resources()).reportExpirySeconds + 1);
    devserver::DevClock::Set([later] { return later; });
    const std::string answer = client().Send("MatchRoomHandler.GetRoomServerIP", ask);
    devserver::DevClock::Set({});
    EXPECT_EQ(answer.rfind("RoomNotFoundError_", 0), 0u) << answer;
}

TEST_F(RoomWithGameServer, ALoggedInClientGetsAnErrorFromTheRoomRoutes) {
    ASSERT_TRUE(client().Login(devserver::DevStore::KnownAccountID).is_object());
    for (const char* route :
         {"RoomServerHandler.PVEEndGame", "RoomServerHandler.PVPEndGame", "RoomServerHandler.CheckMember",
          "RoomServerHandler.AIAccounts", "RoomServerHandler.RoomReport", "RoomServerHandler.KingEndGame",
          "RoomServerHandler.PVP1V1EndGame"}) {
        const std::string reply =
            client().Send(route, {{"AID", devserver::DevStore::KnownAccountID},
                                  {"Session", client().sessions.at(devserver::DevStore::KnownAccountID)},
                                  {"RoomKey", "guessed"}});
        EXPECT_EQ(reply.rfind("NoRight_", 0), 0u) << route << ": " << reply;
    }
}

// The room server's end of a king fight and of a one-against-one fight, as it calls them: the member's session
// checked, the points credited, one entry item spent while the account holds any.
TEST_F(RoomWithGameServer, TheKingAndOneAgainstOneEndsCheckTheSessionCreditPointsAndSpendTheEntryItem) {
    const std::string aid = devserver::DevStore::KnownAccountID;
    ASSERT_TRUE(client().Login(aid).is_object());
    const std::string session = client().sessions.at(aid);
    for (const char* item : {"65", "70"})
        ASSERT_TRUE(client().SendJson("GMHandler.AddItem", {{"AID", aid}, {"ItemID", item}, {"Count", 1}}).is_object());
    const auto held = [&](const char* item) {
        return client().SendJson("ItemHandler.QueryItemByID", {{"AID", aid}, {"_StaticID", item}})["Count"];
    };
    const auto end = [&](const char* route, const char* scene, Json result, const std::string& withSession) {
        return client().Send(route, {{"AID", aid},
                                     {"Session", withSession},
                                     {"SessionID", session},
                                     {"Scene", scene},
                                     {"Result", std::move(result)},
                                     {"RoomKey", devserver::RoomServerHandler::DemoKey}});
    };
    EXPECT_EQ(end("RoomServerHandler.KingEndGame", "601", {{"RealScore", 30}}, "stolen").rfind("SessionError_", 0), 0u);
    EXPECT_EQ(held("65"), 1) << "a refused end spends nothing";
    EXPECT_EQ(end("RoomServerHandler.KingEndGame", "651", {{"RealScore", 30}}, session).rfind("RoomError_", 0), 0u)
        << "not a king fight's scene";
    const Json king = Json::parse(end("RoomServerHandler.KingEndGame", "601", {{"RealScore", 30}}, session));
    EXPECT_EQ(king["RealScore"], 30);
    EXPECT_TRUE(king["ResultData"]["Scenes"].is_array());
    EXPECT_EQ(held("65"), 0);
    // Without the item the points are still credited.
    ASSERT_TRUE(Json::parse(end("RoomServerHandler.KingEndGame", "601", {{"RealScore", 5}}, session)).is_object());
    EXPECT_EQ(client().SendJson("MatchRoomHandler.QueryWorldKingRankDatas", {{"AID", aid}})["MyData"]["Score"], 35);

    struct Duel {
        const char* what;
        Json result;
        int add;
        int now;
    };
    for (const Duel& d :
         {Duel{"a win",
               {{"IsWin", true}, {"Draw", false}},
               devserver::RoomServerHandler::DuelWinScore,
               devserver::RoomServerHandler::DuelWinScore},
          Duel{"a draw", {{"IsWin", false}, {"Draw", true}}, 0, devserver::RoomServerHandler::DuelWinScore},
          Duel{"a loss",
               {{"IsWin", false}, {"Draw", false}},
               -devserver::RoomServerHandler::DuelLossScore,
               devserver::RoomServerHandler::DuelWinScore - devserver::RoomServerHandler::DuelLossScore}}) {
        const Json reply =
            Json::parse(end("RoomServerHandler.PVP1V1EndGame", "651", d.result, session), nullptr, false);
        ASSERT_TRUE(reply.is_object()) << d.what;
        EXPECT_EQ(reply["AddScore"], d.add) << d.what;
        EXPECT_EQ(reply["NowScore"], d.now) << d.what;
        EXPECT_TRUE(reply["ResultData"].is_object()) << d.what;
    }
    EXPECT_EQ(held("70"), 0) << "spent once, then none to spend";
}

} // namespace
} // namespace room_test
