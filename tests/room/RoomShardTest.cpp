// The room server on several loops, on their own threads: links are dealt to the loops in turn, a join of a room of
// another loop moves the link there with what it sent on the way, the game server's room list holds the rooms of
// every loop, a newer link of an account replaces one on another loop, and a stop closes the links of every loop.
#include "RoomTestSupport.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/RunState.h"
#include "devserver/DevServer.h"
#include "room/RoomSettings.h"
#include "support/RoomKey.h"
#include "support/client/DevPeer.h"

namespace room_test {
namespace {

constexpr int kLoops = 4;

std::vector<std::size_t> Each(std::size_t count) {
    return std::vector<std::size_t>(kLoops, count);
}

// Waits on real time for the server's counts to reach what the test expects.
bool Eventually(const std::function<bool()>& condition, int timeoutMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class ShardedRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadContentOnce();
        savedTimeOut_ = Net::PollingConnection::s_TimeOut;
        Net::PollingConnection::s_TimeOut = -1;
        // The fake game server is told every account before the loops run: they read it from their threads.
        for (int i = 1; i <= 16; ++i)
            game->sessions[Aid(i)] = SessionOf(Aid(i));
        room::RoomServerOptions options;
        options.gameServer = game;
        options.shards = kLoops;
        server = std::make_unique<room::RoomServer>(std::move(options));
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        peers.clear();
        server->Stop();
        Net::PollingConnection::s_TimeOut = savedTimeOut_;
    }
    static std::string Aid(int i) { return std::to_string(3'300'000 + i); }

    // A new member link, taken by the server (it heard its provisional net id) before the next one connects, so
    // that the links go to the loops in turn.
    RoomPeer& Connect() {
        // Waiting on one member moves every other member's link too.
        peers.push_back(std::make_unique<RoomPeer>(server->Port(), [this] {
            for (auto& peer : peers)
                peer->PollLink();
        }));
        EXPECT_TRUE(peers.back()->WaitFor("NetID").is_object());
        return *peers.back();
    }
    std::string Create(RoomPeer& peer, const std::string& aid) {
        peer.Send(CreateMessage(aid));
        const Json reply = peer.WaitFor("CreateR");
        return reply.is_object() ? reply["CreateR"]["ID"].get<std::string>() : std::string();
    }
    // Whether any message the peer heard so far has `key` equal to `value`.
    static bool Heard(RoomPeer& peer, const std::string& key, const Json& value) {
        return std::any_of(peer.received.begin(), peer.received.end(),
                           [&](const Json& m) { return m.contains(key) && m[key] == value; });
    }
    static bool HeardData(RoomPeer& peer, const std::string& aid) {
        return std::any_of(peer.received.begin(), peer.received.end(), [&](const Json& m) {
            return m.contains("Data") && m["Data"].is_object() && m["Data"].value("AID", "") == aid;
        });
    }

    std::shared_ptr<FakeGameServer> game = std::make_shared<FakeGameServer>();
    std::unique_ptr<room::RoomServer> server;
    std::vector<std::unique_ptr<RoomPeer>> peers;

private:
    int savedTimeOut_ = 18;
};

// Four members, each on a loop of its own, end up in the room of the first one's loop and fight together there;
// what a joiner sends with its join (before it heard the answer) goes along with it.
TEST_F(ShardedRoomTest, MembersArrivingOnDifferentLoopsPlayTogetherInTheRoomsLoop) {
    std::vector<RoomPeer*> members;
    for (int i = 0; i < kLoops; ++i)
        members.push_back(&Connect());
    ASSERT_EQ(server->ShardLinkCounts(), Each(1));
    const std::string roomId = Create(*members[0], Aid(1));
    ASSERT_FALSE(roomId.empty());
    for (int i = 1; i < kLoops; ++i) {
        // The roles ride in the join's own frame, so that the server holds them while the link moves.
        Json join = JoinMessage(Aid(i + 1), roomId);
        join["#sd"] = Json::array({Json{{"Roles", {"1002"}}}});
        members[i]->Send(join);
        ASSERT_TRUE(members[i]->WaitFor("JoinR").is_object()) << "joiner " << i;
    }
    EXPECT_EQ(server->ShardLinkCounts(), (std::vector<std::size_t>{4, 0, 0, 0}));
    EXPECT_EQ(server->ShardRoomCounts(), (std::vector<std::size_t>{1, 0, 0, 0}));
    // The lobby: everyone's record, and the roles each joiner sent behind its join.
    ASSERT_TRUE(members[0]->PollUntil([&] {
        int roles = 0;
        for (const Json& m : members[0]->received)
            if (m.contains("Roles") && m.contains("ID")) ++roles;
        return HeardData(*members[0], Aid(4)) && roles == kLoops - 1;
    }));
    EXPECT_TRUE(HeardData(*members[1], Aid(1)));

    // The start and the battle: each member's fighter reaches every other member.
    members[0]->Send({{"StartR", kCoopDesign}, {"PVERID", ""}});
    for (int i = 1; i < kLoops; ++i) {
        ASSERT_TRUE(members[i]->WaitFor("AskStartR").is_object());
        members[i]->Send({{"CanStartR", true}});
    }
    for (RoomPeer* member : members)
        ASSERT_TRUE(member->WaitFor("StartR").is_object());
    for (int i = 0; i < kLoops; ++i)
        members[i]->Send(FighterSpawn(Aid(i + 1), Aid(i + 1) + "_hero", false));
    for (int i = 0; i < kLoops; ++i)
        for (int j = 0; j < kLoops; ++j) {
            if (i == j) continue;
            const std::string id = Aid(j + 1) + "_hero";
            EXPECT_TRUE(members[i]->PollUntil([&] { return Heard(*members[i], "SpawnID", id); }))
                << "member " << i << " never saw " << id;
        }
    // A hit of a joiner's fighter on a monster the master announced is the server's, as on one loop.
    members[0]->Send(MonsterSpawn(Aid(1), Aid(1) + "_slime"));
    ASSERT_TRUE(members[2]->PollUntil([&] { return Heard(*members[2], "SpawnID", Aid(1) + "_slime"); }));
    members[2]->Send(SkillHit(Aid(3) + "_hero", Aid(1) + "_slime"));
    Json hp;
    do {
        hp = members[2]->WaitFor("HP", 5000);
    } while (hp.is_object() && hp["ID"] != Aid(1) + "_slime");
    ASSERT_TRUE(hp.is_object());
    EXPECT_LT(hp["HP"].get<std::int64_t>(), FighterDataOf("2001")->MaxHP());
}

// The game server's room list (the devserver's, from the room reports) holds the rooms of every loop, and a member
// on another loop joins each listed room.
TEST(ShardedRoomList, TheListHoldsTheRoomsOfEveryLoopAndEachCanBeJoinedFromAnother) {
    LoadContentOnce();
    devserver::DevServerOptions devOptions;
    devOptions.roomServerKey = gc_test::kRoomKey;
    devserver::DevServer dev{devOptions};
    ASSERT_TRUE(dev.Start());
    gc_test::DevPeer client(dev.Address());
    room::RoomServerOptions options;
    options.settings = room::RoomSettings::Load(eng::Folders::Resources());
    options.settings.roomServerKey = gc_test::kRoomKey;
    options.gameServerAddress = dev.Address();
    options.shards = kLoops;
    room::RoomServer server(std::move(options));
    ASSERT_TRUE(server.Start());
    dev.SetRoomServerAddress(server.Address());

    std::vector<std::string> accounts;
    for (int i = 0; i < 2 * kLoops; ++i) {
        const Json login = client.Login("");
        ASSERT_TRUE(login.is_object());
        accounts.push_back(login["AID"]);
    }
    std::vector<std::unique_ptr<RoomPeer>> masters;
    std::vector<std::string> made;
    for (int i = 0; i < kLoops; ++i) {
        masters.push_back(std::make_unique<RoomPeer>(server.Port()));
        ASSERT_TRUE(masters.back()->WaitFor("NetID").is_object());
        made.push_back(CreateWithSession(*masters.back(), accounts[i], client.sessions.at(accounts[i]), kCoopScene));
        ASSERT_FALSE(made.back().empty());
    }
    EXPECT_EQ(server.ShardRoomCounts(), Each(1));
    std::vector<std::string> listed;
    Json list;
    ASSERT_TRUE(masters[0]->PollUntil([&] {
        list = client.SendJson("MatchRoomHandler.QueryRoomList", {{"AID", accounts[0]}, {"SceneId", kCoopScene}});
        listed.clear();
        if (list.is_object())
            for (const Json& info : list["Infos"])
                listed.push_back(info["_id"]);
        return listed.size() >= made.size();
    })) << list.dump();
    std::sort(listed.begin(), listed.end());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(listed, made);
    // The joiners' links go to the loops in turn too: each joins the room of the next loop.
    std::vector<std::unique_ptr<RoomPeer>> joiners;
    for (int i = 0; i < kLoops; ++i) {
        joiners.push_back(std::make_unique<RoomPeer>(server.Port()));
        ASSERT_TRUE(joiners.back()->WaitFor("NetID").is_object());
        const std::string& aid = accounts[kLoops + i];
        const std::string& roomId = listed[(i + 1) % kLoops];
        Json join = JoinMessage(aid, roomId);
        join["Data"]["Session"] = client.sessions.at(aid);
        joiners.back()->Send(join);
        const Json joined = joiners.back()->WaitFor("JoinR");
        ASSERT_TRUE(joined.is_object()) << "room " << roomId;
        EXPECT_EQ(joined["JoinR"]["ID"], roomId);
    }
    EXPECT_EQ(server.ShardLinkCounts(), Each(2));
    server.Stop();
    dev.Stop();
}

// The design tables' rows as a new run loads them again (their own caches empty), read by every loop at once: a
// member on each loop fights in a room of its own, all of them hitting the same monster character with the same
// skill at the same time, and each loop takes every hit by the tables it reads.
TEST(ShardedRoomTables, LoopsReadingTheSameRowsAtOnceTakeEveryHit) {
    LoadContentOnce();
    auto game = std::make_shared<FakeGameServer>();
    std::vector<std::string> aids;
    std::vector<Json> heroes;
    std::vector<Json> slimes;
    for (int i = 0; i < kLoops; ++i) {
        aids.push_back(std::to_string(3'400'001 + i));
        game->sessions[aids.back()] = SessionOf(aids.back());
        heroes.push_back(FighterSpawn(aids.back(), aids.back() + "_hero", false));
        slimes.push_back(MonsterSpawn(aids.back(), aids.back() + "_slime"));
    }
    const std::int64_t slimeHp = FighterDataOf("2001")->MaxHP();
    // The fighters' data was made from the rows as they were: the rows read from here on are new, their caches
    // untouched by the test's own thread.
    Game::RunState::NewRun();
    LoadContentOnce();
    ASSERT_TRUE(Game::SceneStaticData::GetStaticData(kCoopScene));
    const int savedTimeOut = Net::PollingConnection::s_TimeOut;
    Net::PollingConnection::s_TimeOut = -1;
    room::RoomServerOptions options;
    options.gameServer = game;
    options.shards = kLoops;
    room::RoomServer server(std::move(options));
    ASSERT_TRUE(server.Start());
    std::vector<std::unique_ptr<RoomPeer>> members;
    for (int i = 0; i < kLoops; ++i) {
        members.push_back(std::make_unique<RoomPeer>(server.Port()));
        ASSERT_TRUE(members.back()->WaitFor("NetID").is_object());
    }
    ASSERT_EQ(server.ShardLinkCounts(), Each(1));
    for (int i = 0; i < kLoops; ++i) {
        members[i]->Send(CreateMessage(aids[i]));
        ASSERT_TRUE(members[i]->WaitFor("CreateR").is_object());
        members[i]->Send({{"StartR", kCoopDesign}, {"PVERID", ""}});
        ASSERT_TRUE(members[i]->WaitFor("StartR").is_object());
    }
    for (int i = 0; i < kLoops; ++i) {
        members[i]->Send(heroes[i]);
        members[i]->Send(slimes[i]);
    }
    EXPECT_EQ(server.ShardRoomCounts(), Each(1));
    // Rounds of one hit a member, sent to every loop before any answer is awaited.
    constexpr int kRounds = 20;
    std::vector<std::int64_t> last(kLoops, slimeHp);
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kLoops; ++i)
            members[i]->Send(SkillHit(aids[i] + "_hero", aids[i] + "_slime"));
        for (int i = 0; i < kLoops; ++i) {
            Json hp;
            do {
                hp = members[i]->WaitFor("HP", 5000);
            } while (hp.is_object() && hp["ID"] != aids[i] + "_slime");
            ASSERT_TRUE(hp.is_object()) << "loop " << i << ", round " << round;
            last[i] = hp["HP"].get<std::int64_t>();
        }
    }
    for (int i = 0; i < kLoops; ++i)
        EXPECT_LT(last[i], slimeHp) << "loop " << i;
    server.Stop();
    Net::PollingConnection::s_TimeOut = savedTimeOut;
}

// Joiners that close their sockets right behind their join, while their links may be on the way to the room's loop:
// none stays a member (the room of four still takes three more), and no link is left over.
TEST_F(ShardedRoomTest, ALinkClosedWhileItMovesLeavesNoMemberBehind) {
    RoomPeer& master = Connect();
    const std::string roomId = Create(master, Aid(1));
    ASSERT_FALSE(roomId.empty());
    // Waits between the join and the close, in microseconds: the close lands before the check, during the move
    // or after the link arrived.
    const int waits[] = {0, 50, 200, 500, 1000, 2000, 0, 100, 300, 800, 1500, 3000};
    int attempt = 0;
    for (const int wait : waits) {
        const std::string aid = Aid(2 + attempt++ % 3);
        RawMember joiner(server->Port());
        ASSERT_TRUE(joiner.Connected());
        joiner.Frame(JoinMessage(aid, roomId).dump());
        std::this_thread::sleep_for(std::chrono::microseconds(wait));
    }
    ASSERT_TRUE(Eventually([&] { return server->LinkCount() == 1; })) << server->LinkCount() << " links";
    // Every joiner the master heard of left again.
    master.PollFor(300);
    for (int i = 2; i <= 4; ++i) {
        int joined = 0;
        int left = 0;
        for (const Json& m : master.received) {
            if (m.contains("Data") && m["Data"].is_object() && m["Data"].value("AID", "") == Aid(i)) ++joined;
            if (m.contains("RRemove") && m["RRemove"] == Aid(i)) ++left;
        }
        EXPECT_EQ(joined, left) << Aid(i);
    }
    for (int i = 5; i <= 7; ++i) {
        RoomPeer& joiner = Connect();
        joiner.Send(JoinMessage(Aid(i), roomId));
        EXPECT_TRUE(joiner.WaitFor("JoinR").is_object()) << Aid(i) << " found the room full";
    }
    EXPECT_EQ(server->ShardLinkCounts(), (std::vector<std::size_t>{4, 0, 0, 0}));
}

// Links of one account on every loop, their member checks answered at once, each replacing the one confirmed
// before it while the word of an earlier replace may still be on its way to the room's loop: whichever reaches the
// room first, the room never holds the account twice (the master hears each of its joins left again before the
// next), one link of the account stays in the room and, once it closes, the room is the master's alone.
TEST_F(ShardedRoomTest, LinksOfAnAccountConfirmedAtOnceLeaveTheRoomOneMemberOfIt) {
    RoomPeer& master = Connect();
    const std::string roomId = Create(master, Aid(1));
    ASSERT_FALSE(roomId.empty());
    const std::string aid = Aid(2);
    const auto held = [&] {
        std::lock_guard lock(game->mutex);
        return game->held.size();
    };
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            std::lock_guard lock(game->mutex);
            game->silent = true;
        }
        std::vector<std::unique_ptr<RawMember>> joiners;
        for (int i = 0; i < kLoops; ++i) {
            joiners.push_back(std::make_unique<RawMember>(server->Port()));
            ASSERT_TRUE(joiners.back()->Connected());
            joiners.back()->Frame(JoinMessage(aid, roomId).dump());
        }
        ASSERT_TRUE(Eventually([&] { return held() == static_cast<std::size_t>(kLoops); })) << held() << " checks";
        std::vector<room::GameServerLink::CheckDone> answers;
        {
            std::lock_guard lock(game->mutex);
            answers.swap(game->held);
            game->silent = false;
        }
        for (auto& done : answers)
            done({room::GameServerLink::Check::Confirmed, {}, game->Roles(), game->hpItems});
        ASSERT_TRUE(Eventually([&] { return server->LinkCount() == 2; })) << server->LinkCount() << " links";
        joiners.clear();
        ASSERT_TRUE(Eventually([&] { return server->LinkCount() == 1; })) << server->LinkCount() << " links";
    }
    master.PollFor(100);
    int inRoom = 0;
    int joins = 0;
    for (const Json& m : master.received) {
        if (m.contains("Data") && m["Data"].is_object() && m["Data"].value("AID", "") == aid) {
            EXPECT_EQ(inRoom, 0) << "join " << joins << " came while the account was in the room";
            ++inRoom;
            ++joins;
        }
        if (m.contains("RRemove") && m["RRemove"] == aid) --inRoom;
    }
    EXPECT_EQ(inRoom, 0);
    EXPECT_GE(joins, kRounds);
    EXPECT_EQ(server->ShardRoomCounts(), (std::vector<std::size_t>{1, 0, 0, 0}));
}

// What a member sends behind its join while its link moves to the room's loop counts once against the flood limit,
// both for a new link (held through its member check, then through the move) and for a link that had a room on its
// own loop: a joiner sending most of a second's limit behind its join loses none of it.
TEST_F(ShardedRoomTest, MessagesHeldWhileTheLinkMovesCountOnceAgainstTheFloodLimit) {
    RoomPeer& master = Connect();
    const std::string roomId = Create(master, Aid(1));
    ASSERT_FALSE(roomId.empty());
    const int sent = room::RoomSettings{}.floodMessagesPerSecond * 3 / 4;
    struct Road {
        const char* name;
        bool ownRoomFirst;
    };
    int member = 2;
    for (const Road road : {Road{"a new link", false}, Road{"a link with a room of its own", true}}) {
        SCOPED_TRACE(road.name);
        RoomPeer& joiner = Connect();
        const std::string aid = Aid(member++);
        if (road.ownRoomFirst) {
            // A confirmed link that leaves its room on its own loop: its join only moves it.
            ASSERT_FALSE(Create(joiner, aid).empty());
            joiner.Send({{"RRemove", aid}});
            // Answered once the leave was taken: the join goes in a frame of its own.
            joiner.Send({{"Ping", 1}});
            ASSERT_TRUE(joiner.WaitFor("Ping").is_object());
        }
        Json join = JoinMessage(aid, roomId);
        join["#sd"] = Json::array();
        for (int i = 0; i < sent; ++i)
            join["#sd"].push_back(Json{{"Roles", {std::to_string(i)}}});
        master.received.clear();
        joiner.Send(join);
        ASSERT_TRUE(joiner.WaitFor("JoinR").is_object());
        const auto rolesHeard = [&] {
            return std::count_if(master.received.begin(), master.received.end(),
                                 [&](const Json& m) { return m.contains("Roles") && m.value("ID", "") == aid; });
        };
        master.PollUntil([&] { return rolesHeard() >= sent; });
        master.PollFor(100);
        EXPECT_EQ(rolesHeard(), sent);
        EXPECT_TRUE(joiner.Connected());
    }
    EXPECT_EQ(server->ShardLinkCounts(), (std::vector<std::size_t>{3, 0, 0, 0}));
}

// A newer link of an account (a phone that changed network) on another loop replaces the link in the room: the old
// one closes, the new one takes its place in the same room.
TEST_F(ShardedRoomTest, ANewerLinkOnAnotherLoopReplacesTheMemberInItsRoom) {
    RoomPeer& master = Connect();
    RoomPeer& first = Connect();
    const std::string roomId = Create(master, Aid(1));
    ASSERT_FALSE(roomId.empty());
    first.Send(JoinMessage(Aid(2), roomId));
    ASSERT_TRUE(first.WaitFor("JoinR").is_object());
    RoomPeer& second = Connect(); // the third loop
    second.Send(JoinMessage(Aid(2), roomId));
    const Json joined = second.WaitFor("JoinR");
    ASSERT_TRUE(joined.is_object()) << "the room kept the replaced member";
    EXPECT_TRUE(first.WaitClosed());
    ASSERT_TRUE(master.PollUntil([&] { return Heard(master, "RRemove", Aid(2)); }));
    EXPECT_TRUE(Eventually([&] { return server->ShardLinkCounts() == std::vector<std::size_t>{2, 0, 0, 0}; }));
    // The new link is the member: what it sends reaches the master.
    master.received.clear();
    second.Send({{"IsReady", true}});
    EXPECT_TRUE(master.PollUntil([&] {
        return std::any_of(master.received.begin(), master.received.end(), [&](const Json& m) {
            return m.contains("Data") && m["Data"].value("AID", "") == Aid(2) && m["Data"].value("IsReady", false);
        });
    }));
}

// A stop with links and rooms on every loop closes every link, joins every loop, and the server serves again after.
TEST_F(ShardedRoomTest, StopClosesTheLinksOfEveryLoopAndTheServerStartsAgain) {
    for (int i = 0; i < 2 * kLoops; ++i) {
        RoomPeer& peer = Connect();
        if (i < kLoops) {
            ASSERT_FALSE(Create(peer, Aid(i + 1)).empty());
        }
    }
    ASSERT_EQ(server->ShardLinkCounts(), Each(2));
    ASSERT_EQ(server->ShardRoomCounts(), Each(1));
    server->Stop();
    EXPECT_EQ(server->LinkCount(), 0u);
    EXPECT_EQ(server->RoomCount(), 0u);
    for (auto& peer : peers)
        EXPECT_TRUE(peer->WaitClosed(5000));
    peers.clear();
    ASSERT_TRUE(server->Start());
    for (int i = 0; i < kLoops; ++i) {
        ASSERT_FALSE(Create(Connect(), Aid(i + 1)).empty()) << "loop " << i << " after the restart";
    }
    EXPECT_EQ(server->ShardRoomCounts(), Each(1));
}

} // namespace
} // namespace room_test
