// The room server against the devserver: real sessions checked over the room routes, the AI account, the room
// reports and the listing, and the routes closed to clients.
#include "RoomTestSupport.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "devserver/DevClock.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "devserver/RoomServerHandler.h"
#include "devserver/StageHandler.h"
#include "engine/base/DateTime.h"
#include "engine/web/LoopbackHttpServer.h"
#include "room/HttpGameServerLink.h"
#include "room/RoomSettings.h"
#include "support/RoomKey.h"
#include "support/client/DevPeer.h"

namespace room_test {
namespace {

// Runs a devserver and a room server in one process, joined by each other's address and by one
// shared key. A test plays the game client through client(), which also holds the live sessions,
// and plays a room member through a RoomPeer on server->Port(). A member's message takes its
// session from client(), so the login has to come before the create or join.
class RoomWithGameServer : public ::testing::Test {
protected:
    // The order matters: the devserver is started before its address is handed to the peer and to
    // the room server's options, and the room server is started before its own address is given
    // back to the devserver.
    void SetUp() override {
        LoadContentOnce();
        ASSERT_TRUE(dev.Start());
        peerOfDev = std::make_unique<gc_test::DevPeer>(dev.Address());
        room::RoomServerOptions options;
        options.settings = room::RoomSettings::Load(eng::Folders::Resources());
        // Both servers have to hold the same key. DevOptions() gives this one to the devserver;
        // with a different one here the room routes would answer NoRight_ to the room server's own
        // requests.
        options.settings.roomServerKey = gc_test::kRoomKey;
        options.gameServerAddress = dev.Address();
        server = std::make_unique<room::RoomServer>(std::move(options));
        ASSERT_TRUE(server->Start());
        dev.SetRoomServerAddress(server->Address());
    }
    void TearDown() override {
        // The room server stops first, while the devserver it calls is still up. A test may
        // already have stopped it, as the expiry test does, so Stop must bear a second call.
        server->Stop();
        dev.Stop();
    }
    // A create or join with the account's live session.
    Json WithSession(Json message, const std::string& aid) {
        // The account must have logged in through client() before this, since the session is
        // looked up and not made on demand. The message is taken by value, so the caller's copy
        // stays as it was.
        message["Data"]["Session"] = client().sessions.at(aid);
        return message;
    }

    // Static because it runs in the initializer of the dev member, before the fixture is fully
    // built.
    static devserver::DevServerOptions DevOptions() {
        devserver::DevServerOptions options;
        options.roomServerKey = gc_test::kRoomKey;
        return options;
    }
    // Gives the account role "1002" (the role card's reward), of which the tests' fighters are.
    void GiveRole(const std::string& aid) {
        // A failed assertion here leaves only this helper: the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(
            client()
                .SendJson("ItemRewardHandler.GiveReward",
                          {{"AID", aid}, {"Items", {{{"_StaticID", "6002"}, {"RoleID", "1002"}, {"Count", 1}}}}})
                .is_object());
    }

    // Declared first, so it is destroyed last, after the room server and the peer that talk to it.
    devserver::DevServer dev{DevOptions()};
    std::unique_ptr<room::RoomServer> server;
    // Held by pointer because the address it needs is known only once the devserver has started;
    // client() may be used only after SetUp has filled it.
    std::unique_ptr<gc_test::DevPeer> peerOfDev;
    gc_test::DevPeer& client() { return *peerOfDev; }
};

// The room server's key is in no file of the client's: the shipped settings hold none, and neither server has one
// of its own; the key of the demo set-up that the resources used to ship opens nothing.
TEST_F(RoomWithGameServer, TheShippedSettingsMatchTheBuildAndHoldNoKey) {
    const auto settings = room::RoomSettings::Load(eng::Folders::Resources());
    EXPECT_EQ(settings.version, Game::RoomServerVersion::Value());
    EXPECT_EQ(settings.version.size(), Game::RoomServerVersion::Length);
    EXPECT_EQ(settings.idleSeconds, 18);
    EXPECT_EQ(settings.roomServerKey, "");
    EXPECT_EQ(devserver::DevServerOptions{}.roomServerKey, "");
    // The raw text is searched as well, because the loaded settings show only the fields that Load
    // reads; a key under an unread name would be missed. The search is case-sensitive.
    std::ifstream file(eng::Folders::Resources() + "/" + room::RoomSettings::FileName, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().find("Key"), std::string::npos) << text.str();

    const std::string aid = devserver::DevStore::KnownAccountID;
    ASSERT_TRUE(client().Login(aid).is_object());
    // The account and its session are genuine, which leaves the room key as the ground for the
    // refusal.
    const std::string reply = client().Send("RoomServerHandler.PVEEndGame", {{"AID", aid},
                                                                             {"Session", client().sessions.at(aid)},
                                                                             {"RoomKey", "demo-room-key"},
                                                                             {"Scene", kCoopScene},
                                                                             {"Result", {{"Win", true}}}});
    // rfind with position 0 tests a prefix: it gives 0 when the reply starts with NoRight_ and
    // npos otherwise, even if the word stands further on.
    EXPECT_EQ(reply.rfind("NoRight_", 0), 0u) << reply;
    // A second devserver with default options, beside the fixture's. It needs a peer and a login
    // of its own, since the session sent below is read from that peer, and it is stopped by hand
    // because TearDown knows only dev.
    devserver::DevServer keyless;
    ASSERT_TRUE(keyless.Start());
    gc_test::DevPeer other(keyless.Address());
    ASSERT_TRUE(other.Login(aid).is_object());
    for (const char* key : {"", "demo-room-key"})
        EXPECT_EQ(other
                      .Send("RoomServerHandler.CheckMember",
                            {{"AID", aid}, {"Session", other.sessions.at(aid)}, {"RoomKey", key}})
                      .rfind("NoRight_", 0),
                  0u)
            << "a game server without a key answers no room-server request: \"" << key << "\"";
    keyless.Stop();
}

TEST_F(RoomWithGameServer, ALiveSessionGetsInAndAnotherSessionDoesNot) {
    ASSERT_TRUE(client().Login(devserver::DevStore::KnownAccountID).is_object());
    const std::string master = devserver::DevStore::KnownAccountID;
    RoomPeer peer(server->Port());
    peer.Send(WithSession(CreateMessage(master), master));
    const Json created = peer.WaitFor("CreateR");
    ASSERT_TRUE(created.is_object());
    const std::string roomId = created["CreateR"]["ID"];

    // A second account, known only by the AID in the login's reply.
    const Json other = client().Login("");
    ASSERT_TRUE(other.is_object());
    const std::string aid = other["AID"];
    RoomPeer thief(server->Port());
    Json join = JoinMessage(aid, roomId);
    join["Data"]["Session"] = client().sessions.at(master); // another account's session
    thief.Send(join);
    // The refusal is told first and the link closed after it, so the message has to arrive before
    // the close is seen.
    EXPECT_TRUE(thief.WaitFor("JoinErr").is_object());
    EXPECT_TRUE(thief.WaitClosed());

    // The thief's link is closed, so the same account comes back on a new one. That it gets in
    // shows that a refused join does not bar the account.
    RoomPeer joiner(server->Port());
    joiner.Send(WithSession(JoinMessage(aid, roomId), aid));
    EXPECT_TRUE(joiner.WaitFor("JoinR").is_object());
    // Each member check carried that member's claim and nothing else: the master's session, the one the thief
    // gave, the joiner's own.
    std::vector<std::pair<std::string, std::string>> checked;
    for (const auto& request : dev.Journal()) {
        if (request.route != "RoomServerHandler.CheckMember") continue;
        const Json data = Json::parse(request.data);
        // The three fields are AID, Session and RoomKey; the size check makes any added field
        // fail.
        EXPECT_EQ(data.size(), 3u) << request.data;
        EXPECT_EQ(data["RoomKey"], gc_test::kRoomKey);
        checked.emplace_back(data["AID"], data["Session"]);
    }
    // The order can be compared because each peer waited for its answer before the next one sent
    // its claim.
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
    GiveRole(aid);
    // Waiting on one member moves the other too.
    std::unique_ptr<RoomPeer> peers[2];
    // The lambda refers to the array and not to the peers, so it can be made before them. The null
    // check is needed because peers[1] is still empty while it is being built.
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
    // The start is a handshake: the master asks, the other member gets AskStartR and agrees, and
    // then the master gets StartR. The spawns are sent only after that.
    a.Send({{"StartR", kCoopDesign}});
    ASSERT_TRUE(b.WaitFor("AskStartR").is_object());
    b.Send({{"CanStartR", true}});
    ASSERT_TRUE(a.WaitFor("StartR").is_object());
    a.Send(FighterSpawn(master, master + "_1", false));
    a.Send(MonsterSpawn(master, master + "_2", "SlimeKing", "2002"));
    b.Send(FighterSpawn(aid, aid + "_1", false));
    // B's hits below name the monster that A spawned, so B waits for two spawn messages before the
    // loading is reported.
    ASSERT_TRUE(b.WaitFor("SpawnID").is_object());
    ASSERT_TRUE(b.WaitFor("SpawnID").is_object()) << "the monster";
    a.Send({{"LLoaded", 1}});
    b.Send({{"LLoaded", 1}});
    ASSERT_TRUE(a.WaitFor("PVEStart").is_object());
    ASSERT_TRUE(b.WaitFor("PVEStart").is_object());
    // B fells the final wave's king: won; the game server's replies come back in the results.
    for (int hits = 0; hits < 100; ++hits) {
        b.Send(SkillHit(aid + "_1", master + "_2"));
        const Json hp = b.WaitFor("HP");
        ASSERT_TRUE(hp.is_object());
        if (hp["HP"] == 0) break;
    }
    const Json overA = a.WaitFor("GameOver", 20000);
    const Json overB = b.WaitFor("GameOver", 20000);
    ASSERT_TRUE(overA.is_object());
    ASSERT_TRUE(overB.is_object());
    for (const Json* over : {&overA, &overB}) {
        const Json& result = (*over)["GameOver"];
        EXPECT_EQ(result["Win"], true);
        EXPECT_EQ(result["Error"], "");
        ASSERT_TRUE(result["Result"].is_object()) << result.dump();
        // The count comes from the devserver's reply to the end of the fight, so finding it here
        // shows that the reply was passed on to both members.
        EXPECT_EQ(result["Result"]["ItemList"][0]["Count"], devserver::StageHandler::EndGameMoney);
    }
    // Only B struck the boss: the damage is counted for the member who dealt it and is not shared
    // out, so A's stays exactly 0.
    EXPECT_GT(overB["GameOver"]["BossDamage"].get<std::int64_t>(), 0);
    EXPECT_EQ(overA["GameOver"]["BossDamage"], 0);
    std::vector<std::string> ended;
    for (const auto& request : dev.Journal()) {
        if (request.route != "RoomServerHandler.PVEEndGame") continue;
        const Json data = Json::parse(request.data);
        EXPECT_EQ(data["RoomKey"], gc_test::kRoomKey);
        // The session is looked up by the AID in the same request, so two members' sessions
        // swapped between their requests would fail.
        EXPECT_EQ(data["Session"], client().sessions.at(data["AID"])) << "the member's own session";
        EXPECT_EQ(data["Scene"], kCoopScene);
        ended.push_back(data["AID"]);
    }
    // The two requests may come in either order, so both lists are sorted. Comparing whole lists
    // also catches a member reported twice or not at all.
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
    // The bots are announced in messages of their own, so the test polls and recounts the received
    // list from zero each time. Messages without Data are passed over before IsAI is looked at.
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
    // The game server must first know the room; otherwise the error expected at the end would
    // prove nothing about the expiry.
    ASSERT_TRUE(peer.PollUntil([&] { return client().SendJson("MatchRoomHandler.GetRoomServerIP", ask).is_object(); }));
    // The room server dies: no more reports; past the expiry the game server no longer names the room.
    server->Stop();
    // The room server has stopped, so its last report is no later than now; now plus the expiry
    // plus one second is past the end of that report.
    const auto later = eng::DateTime::SystemUtcNow().AddSeconds(
        room::RoomSettings::Load(eng::Folders::Resources()).reportExpirySeconds + 1);
    // The time is captured by value, so the devserver's clock stands still at that moment.
    devserver::DevClock::Set([later] { return later; });
    const std::string answer = client().Send("MatchRoomHandler.GetRoomServerIP", ask);
    // The clock is set through a static call and would outlast this test, so it is put back before
    // the answer is checked.
    devserver::DevClock::Set({});
    EXPECT_EQ(answer.rfind("RoomNotFoundError_", 0), 0u) << answer;
}

TEST_F(RoomWithGameServer, ALoggedInClientGetsAnErrorFromTheRoomRoutes) {
    ASSERT_TRUE(client().Login(devserver::DevStore::KnownAccountID).is_object());
    for (const char* route :
         {"RoomServerHandler.PVEEndGame", "RoomServerHandler.PVPEndGame", "RoomServerHandler.CheckMember",
          "RoomServerHandler.AIAccounts", "RoomServerHandler.RoomReport", "RoomServerHandler.KingEndGame",
          "RoomServerHandler.PVP1V1EndGame"}) {
        // Only AID, Session and RoomKey are sent, with no scene or result, and the answer is still
        // about the right to call.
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
    // One entry item for each kind of fight: 65 is spent by the king fight and 70 by the
    // one-against-one fight.
    for (const char* item : {"65", "70"})
        ASSERT_TRUE(client().SendJson("GMHandler.AddItem", {{"AID", aid}, {"ItemID", item}, {"Count", 1}}).is_object());
    const auto held = [&](const char* item) {
        return client().SendJson("ItemHandler.QueryItemByID", {{"AID", aid}, {"_StaticID", item}})["Count"];
    };
    // Reports a battle of this scene for the account on each call and sends its end with that
    // RoomID. Only Session takes the value under test; SessionID stays the live one, so a wrong
    // session is wrong in one field alone.
    const auto end = [&](const char* route, const char* scene, Json result, const std::string& withSession) {
        return client().Send(route, {{"AID", aid},
                                     {"Session", withSession},
                                     {"SessionID", session},
                                     {"Scene", scene},
                                     {"Result", std::move(result)},
                                     {"RoomID", client().ReportBattle(scene, {aid}, gc_test::kRoomKey)},
                                     {"RoomKey", gc_test::kRoomKey}});
    };
    EXPECT_EQ(end("RoomServerHandler.KingEndGame", "601", {{"RealScore", 30}}, "stolen").rfind("SessionError_", 0), 0u);
    EXPECT_EQ(held("65"), 1) << "a refused end spends nothing";
    // 651 is the scene of the one-against-one ends below. The session is right here, so the
    // refusal is about the scene.
    EXPECT_EQ(end("RoomServerHandler.KingEndGame", "651", {{"RealScore", 30}}, session).rfind("RoomError_", 0), 0u)
        << "not a king fight's scene";
    const Json king = Json::parse(end("RoomServerHandler.KingEndGame", "601", {{"RealScore", 30}}, session));
    EXPECT_EQ(king["RealScore"], 30);
    EXPECT_TRUE(king["ResultData"]["Scenes"].is_array());
    EXPECT_EQ(held("65"), 0);
    // Without the item the points are still credited.
    ASSERT_TRUE(Json::parse(end("RoomServerHandler.KingEndGame", "601", {{"RealScore", 5}}, session)).is_object());
    // 30 from the first accepted end and 5 from the second make 35; had either refused end been
    // credited as well, it would be 65.
    EXPECT_EQ(client().SendJson("MatchRoomHandler.QueryWorldKingRankDatas", {{"AID", aid}})["MyData"]["Score"], 35);

    // add is the change one fight makes and now is the total after it. The rows share one account
    // and build on each other, so their order matters: the draw leaves the win's score standing,
    // and the loss is taken off that.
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
        // Parsing without exceptions turns an error text into a value that is no object, so the
        // assertion names the failing case instead of the test ending in a throw.
        const Json reply =
            Json::parse(end("RoomServerHandler.PVP1V1EndGame", "651", d.result, session), nullptr, false);
        ASSERT_TRUE(reply.is_object()) << d.what;
        EXPECT_EQ(reply["AddScore"], d.add) << d.what;
        EXPECT_EQ(reply["NowScore"], d.now) << d.what;
        EXPECT_TRUE(reply["ResultData"].is_object()) << d.what;
    }
    EXPECT_EQ(held("70"), 0) << "spent once, then none to spend";
}

// The members' checks go to the game server side by side: a game server that answers none until four are waiting
// answers them all at once.
TEST(HttpGameServerLinkTest, MembersAreCheckedSideBySide) {
    // The mutex guards waiting and most, which the handlers change on the server's threads while
    // this test has a thread of its own.
    std::mutex mutex;
    std::condition_variable arrived;
    int waiting = 0;
    int most = 0;
    gc_test::LoopbackHttpServer game([&](httplib::Server& routes) {
        routes.Post("/Router/RouterHandler.ashx", [&](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            // most keeps the highest number of requests held at the same time: with four side by
            // side it goes 1, 2, 3, 4, and the fourth one's notify wakes the other three.
            most = std::max(most, ++waiting);
            arrived.notify_all();
            // The condition looks at most, which never falls. waiting drops to 3 as soon as the
            // first handler leaves, and the others would then sleep on. The limit keeps the test
            // from hanging: checks sent one after another would each be answered after 5 seconds,
            // 20 in all, with most still at 1.
            arrived.wait_for(lock, std::chrono::seconds(5), [&] { return most >= 4; });
            --waiting;
            response.set_content("{}", "text/plain");
        });
    });
    room::HttpGameServerLink link(game.Address(), gc_test::kRoomKey);
    // Atomic because the answers may be delivered on other threads than the one that polls the
    // count below.
    std::atomic<int> confirmed{0};
    for (int i = 0; i < 4; ++i)
        link.CheckMember("10000" + std::to_string(i), "session", [&](room::GameServerLink::CheckAnswer answer) {
            if (answer.outcome == room::GameServerLink::Check::Confirmed) ++confirmed;
        });
    // Longer than the 20 seconds that four checks in a row would take, so that such a failure
    // shows in most and not as missing answers.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (confirmed < 4 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(confirmed, 4);
    // most is written under this mutex by the handlers, so it is read under it too.
    std::lock_guard lock(mutex);
    EXPECT_EQ(most, 4) << "the checks were in the game server's hands at once";
}

} // namespace
} // namespace room_test
