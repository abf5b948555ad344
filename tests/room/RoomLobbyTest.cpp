// The lobby over scripted members: what each member hears, in order, for the ways into and out of a room.
#include "RoomTestSupport.h"

namespace room_test {
namespace {

// The top-level keys of a member's messages, in order, heartbeat answers left out.
std::vector<std::string> Keys(const RoomPeer& peer) {
    // Reads `everything`, not `received`, because WaitFor and Take remove what they return from
    // `received`. The list therefore still holds messages a test has already consumed.
    std::vector<std::string> keys;
    for (const std::string& text : peer.everything) {
        const Json message = Json::parse(text);
        // A message with several top-level keys becomes one entry joined by "+", so the list has
        // one entry per message and an exact comparison also catches an extra one.
        std::string line;
        for (auto it = message.begin(); it != message.end(); ++it)
            line += (line.empty() ? "" : "+") + it.key();
        keys.push_back(line);
    }
    return keys;
}

using RoomLobby = SteppedRoomTest;

// Follows one link from connect to room. Each WaitFor looks for its key past other messages, so
// the waits alone prove arrival but not order; the Keys comparison at the end proves the order.
TEST_F(RoomLobby, TheNetIdBecomesTheAccountIdBeforeTheRoomReply) {
    RoomPeer& master = Connect("100001");
    ASSERT_TRUE(master.WaitFor("NetID").is_object()); // the provisional id at connect
    master.Send(CreateMessage("100001"));
    const Json netId = master.WaitFor("NetID");
    ASSERT_TRUE(netId.is_object());
    EXPECT_EQ(netId["NetID"], "100001");
    const Json created = master.WaitFor("CreateR");
    ASSERT_TRUE(created.is_object());
    EXPECT_EQ(created["CreateR"]["SceneID"], kCoopScene);
    const Json own = master.WaitFor("Data");
    ASSERT_TRUE(own.is_object());
    EXPECT_EQ(own["Data"]["AID"], "100001");
    EXPECT_EQ(own["Data"]["IsMaster"], true);
    // NetID appears twice: the provisional id at connect, then the account id. The second has to
    // come before CreateR, and the member's own record follows the room reply.
    EXPECT_EQ(Keys(master), (std::vector<std::string>{"NetID", "NetID", "CreateR", "Data"}));
}

TEST_F(RoomLobby, TheProvisionalIdIsNoAccountIdAndOnlyTheWayInIsAccepted) {
    RoomPeer& member = Connect("100001");
    const Json provisional = member.WaitFor("NetID");
    ASSERT_TRUE(provisional.is_object());
    // The account ids used here are digits only, so a '#' in the provisional id keeps it from
    // being taken for one of them.
    EXPECT_NE(provisional["NetID"].get<std::string>().find('#'), std::string::npos);
    // Before its account is confirmed a member may only ping, beat, create, join or close.
    member.Send({{"Ping", 7}});
    // These three kinds are sent without any create or join before them, so they must be ignored
    // without an answer and without costing the member its link.
    member.Send({{"IsReady", true}});
    member.Send({{"GetAI", true}});
    member.Send({{"BMsg", 1}});
    const Json ping = member.WaitFor("Ping");
    ASSERT_TRUE(ping.is_object());
    EXPECT_EQ(ping["Ping"], 7);
    Settle();
    // NetID and Ping were already taken by the waits, so anything left would be an answer to one
    // of the three ignored messages. The streamed text is evaluated only when the check fails,
    // which is when front() has an element to return.
    EXPECT_TRUE(member.received.empty()) << member.received.front().dump();
    EXPECT_TRUE(member.Connected());
}

TEST_F(RoomLobby, AJoinHearsTheRoomTheMembersAndTheOthersHearTheJoiner) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    ASSERT_FALSE(roomId.empty());
    RoomPeer& joiner = Connect("100002");
    ASSERT_TRUE(Join(joiner, "100002", roomId));
    Settle();
    // The two Data entries are the master's record and then the joiner's own: a joiner hears the
    // existing members first and itself last.
    EXPECT_EQ(Keys(joiner), (std::vector<std::string>{"NetID", "NetID", "JoinR", "Data", "Data"}));
    const auto datas = joiner.Take("Data");
    ASSERT_EQ(datas.size(), 2u);
    EXPECT_EQ(datas[0]["Data"]["AID"], "100001");
    EXPECT_EQ(datas[1]["Data"]["AID"], "100002");
    const auto heard = master.Take("Data");
    // One record, not two: Create already took the master's own, so what is left is the joiner's.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["Data"]["AID"], "100002");
    EXPECT_EQ(heard[0]["Data"]["IsMaster"], false);
}

// Each refusal as the member sees it.
struct Refusal {
    // Used as the test name suffix by the generator at the end of the instantiation, so it must be
    // unique among the rows and hold only letters, digits and underscores.
    const char* name;
    // A function rather than a ready message, because the rows are built before any room exists;
    // the test passes in the id of the room it has just made.
    std::function<Json(const std::string& roomId)> request; // from account 100009
    bool joinErr;                                           // "JoinErr" before the close
};

// Each row runs as a test of its own on a new fixture object, so a refusal in one row cannot
// affect the next.
class RoomRefusals : public SteppedRoomTest, public ::testing::WithParamInterface<Refusal> {};

// A bystander room is made first, then account 100009 sends the row's bad request. The test checks
// both sides: the refused link gets no room reply and is closed, and the existing room notices
// nothing.
TEST_P(RoomRefusals, AreAnsweredThenClosed) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    ASSERT_FALSE(roomId.empty());
    RoomPeer& refused = Connect("100009");
    refused.Send(GetParam().request(roomId));
    // Waiting for the close first makes the checks below final, since nothing more can arrive on a
    // closed link.
    ASSERT_TRUE(refused.WaitClosed()) << "the link stays open";
    // Compares both ways: join rows must have a JoinErr, and create rows must not, as a refused
    // create is only closed.
    EXPECT_EQ(!refused.Take("JoinErr").empty(), GetParam().joinErr);
    EXPECT_TRUE(refused.Take("CreateR").empty());
    EXPECT_TRUE(refused.Take("JoinR").empty());
    // The room is as it was: the master heard of nobody.
    Settle();
    // Create took the master's own record, so any Data found here would announce the refused
    // account.
    EXPECT_TRUE(master.Take("Data").empty());
    EXPECT_TRUE(master.Connected());
}

// Takes the message by value and returns the changed copy, so a row can be a single expression. It
// sets a top-level key only, adding it when absent; nested fields need their own lambda.
Json With(Json message, const char* key, Json value) {
    message[key] = std::move(value);
    return message;
}

// Each row starts from a valid message for 100009 and spoils one thing, so the refusal can only
// come from that. The create rows and JoinUnknownRoom ignore the id of the room the test made.
INSTANTIATE_TEST_SUITE_P(
    Lobby, RoomRefusals,
    ::testing::Values(
        Refusal{"JoinWrongVersion",
                [](const std::string& id) { return With(JoinMessage("100009", id), "VKY", "OLDVERSON"); }, true},
        Refusal{"JoinNoVersion",
                [](const std::string& id) {
                    Json join = JoinMessage("100009", id);
                    // Removes the key instead of changing it: a client that names no version must
                    // be refused just like one that names a wrong version.
                    join.erase("VKY");
                    return join;
                },
                true},
        Refusal{"JoinBadSession",
                [](const std::string& id) {
                    Json join = JoinMessage("100009", id);
                    // The session sits inside "Data", which With cannot reach, so the row edits
                    // the nested field itself.
                    join["Data"]["Session"] = "stolen";
                    return join;
                },
                true},
        Refusal{"JoinUnknownRoom", [](const std::string&) { return JoinMessage("100009", "r999"); }, true},
        Refusal{"CreateWrongVersion",
                [](const std::string&) { return With(CreateMessage("100009"), "VKY", "OLDVERSON"); }, false},
        Refusal{"CreateBadSession",
                [](const std::string&) {
                    Json create = CreateMessage("100009");
                    create["Data"]["Session"] = "stolen";
                    return create;
                },
                false},
        Refusal{"CreateUnknownScene", [](const std::string&) { return CreateMessage("100009", "no-such-scene"); },
                false}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

TEST_F(RoomLobby, AFullRoomAndAStartedRoomRefuseTheJoin) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    // The master and these three make four members, which fills the room; the join of 100005 is
    // then one too many.
    for (const char* aid : {"100002", "100003", "100004"})
        ASSERT_TRUE(Join(Connect(aid), aid, roomId)) << aid;
    RoomPeer& fifth = Connect("100005");
    fifth.Send(JoinMessage("100005", roomId));
    ASSERT_TRUE(fifth.WaitFor("JoinErr").is_object());
    EXPECT_TRUE(fifth.WaitClosed());

    RoomPeer& soloMaster = Connect("100006");
    const std::string solo = Create(soloMaster, "100006", kSoloScene);
    soloMaster.Send({{"StartR", "LD_S1_0"}});
    // The late join is sent only after the start has been heard, so the server meets it with the
    // room already out of the lobby.
    ASSERT_TRUE(soloMaster.WaitFor("StartR").is_object());
    RoomPeer& late = Connect("100007");
    late.Send(JoinMessage("100007", solo));
    EXPECT_TRUE(late.WaitFor("JoinErr").is_object());
    EXPECT_TRUE(late.WaitClosed());
}

// Covers two failures of the account check: a game server that is down, and one that takes the
// request but never answers. In both the link is closed with no room made.
TEST_F(RoomLobby, TheGameServerDownOrSilentClosesTheLink) {
    game->down = true;
    RoomPeer& first = Connect("100001");
    first.Send(CreateMessage("100001"));
    EXPECT_TRUE(first.WaitClosed());
    EXPECT_TRUE(first.Take("CreateR").empty());

    game->down = false;
    game->silent = true;
    RoomPeer& second = Connect("100002");
    second.Send(CreateMessage("100002"));
    // The clock may move only once the check is under way: the fake keeps the unanswered callback
    // in `held`, so a filled `held` shows that the request has reached it.
    second.PollUntil([&] { return !game->held.empty(); });
    ASSERT_EQ(game->held.size(), 1u);
    // `now` is the server's clock in milliseconds, so this steps one millisecond past the check's
    // limit without any real waiting.
    now += room::RoomSettings{}.memberCheckSeconds * 1000 + 1;
    EXPECT_TRUE(second.WaitClosed());
    // The late answer finds the link gone.
    game->held.front()({room::GameServerLink::Check::Confirmed, {}});
    Settle();
    // Zero covers both halves: neither the create that met a dead game server nor the confirmation
    // that came after the close may leave a room behind.
    EXPECT_EQ(server->RoomCount(), 0u);
}

TEST_F(RoomLobby, MessagesDuringTheCheckWaitForIt) {
    game->silent = true;
    RoomPeer& master = Connect("100001");
    master.Send(CreateMessage("100001"));
    // Sent right behind the create, while the account is still unconfirmed. Unlike a ready with no
    // create before it, which is ignored, this one has to be kept until the check ends.
    master.Send({{"IsReady", true}});
    master.PollUntil([&] { return !game->held.empty(); });
    ASSERT_EQ(game->held.size(), 1u);
    game->held.front()({room::GameServerLink::Check::Confirmed, {}});
    ASSERT_TRUE(master.WaitFor("CreateR").is_object());
    // The ready sent while the check ran came after the room: the master's record again, ready.
    master.PollUntil([&] {
        // Only looks and does not Take: the condition runs many times, and taking would remove the
        // first record, which the count below needs.
        for (const auto& message : master.received)
            if (message.contains("Data") && message["Data"]["IsReady"] == true) return true;
        return false;
    });
    const auto datas = master.Take("Data");
    // One record from entering the room and one from the delayed ready; the second carries the new
    // state.
    ASSERT_EQ(datas.size(), 2u);
    EXPECT_EQ(datas[1]["Data"]["IsReady"], true);
}

// The same account joins the same room over a new link while the old one is still open. The server
// must close the old link and keep a single membership for the account.
TEST_F(RoomLobby, ASecondLinkOfAnAccountReplacesTheFirst) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    RoomPeer& phone = Connect("100002");
    ASSERT_TRUE(Join(phone, "100002", roomId));
    RoomPeer& again = Connect("100002");
    ASSERT_TRUE(Join(again, "100002", roomId));
    EXPECT_TRUE(phone.WaitClosed());
    EXPECT_TRUE(again.Connected());
    Settle();
    // The master heard the old member go and the new one come, and the room holds it once.
    std::vector<std::string> heard;
    for (const std::string& text : master.everything) {
        const Json message = Json::parse(text);
        if (message.contains("RRemove")) heard.push_back("RRemove " + message["RRemove"].get<std::string>());
        if (message.contains("Data")) heard.push_back("Data " + message["Data"]["AID"].get<std::string>());
    }
    // The removal stands between the two records of 100002, so the master never sees the account
    // in the room twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"Data 100001", "Data 100002", "RRemove 100002", "Data 100002"}));
    again.Send({{"IsReady", true}});
    Settle();
    // The master's own record was taken by Create, leaving the first join, the second join and
    // this ready: 1 + 1 + 1 = 3. A member held twice could announce its ready twice.
    EXPECT_EQ(master.Take("Data").size(), 3u);
}

TEST_F(RoomLobby, LeavingAndTheMasterLeaving) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    RoomPeer& second = Connect("100002");
    RoomPeer& third = Connect("100003");
    ASSERT_TRUE(Join(second, "100002", roomId));
    ASSERT_TRUE(Join(third, "100003", roomId));
    Settle();
    // Drops the records from the joins, so the waits below can only be met by messages about the
    // leaving.
    for (auto& peer : peers)
        peer->received.clear();

    third.Send({{"RRemove", 1}});
    const Json own = third.WaitFor("RRemove");
    ASSERT_TRUE(own.is_object());
    EXPECT_EQ(own["RRemove"], "100003"); // its own net id: it left
    ASSERT_TRUE(master.WaitFor("RRemove").is_object());
    // Takes the removal of 100003 here, so that the next RRemove this member hears can only be
    // about the master.
    ASSERT_TRUE(second.WaitFor("RRemove").is_object());

    master.Send({{"Close", 1}});
    // With 100003 gone, 100002 is the only member left and must inherit the room. It hears its new
    // role twice: by net id in Master, and in its own record with IsMaster true.
    const Json named = second.WaitFor("Master");
    ASSERT_TRUE(named.is_object());
    EXPECT_EQ(named["Master"], "100002");
    second.PollUntil([&] { return !second.Take("RRemove").empty(); });
    const Json record = second.WaitFor("Data");
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["Data"]["AID"], "100002");
    EXPECT_EQ(record["Data"]["IsMaster"], true);
    // Only the master's auto-match counts.
    third.received.clear();
    second.Send({{"AutoMatch", true}});
    Settle();
    // The room outlives the member that made it as long as one member remains.
    ASSERT_EQ(server->RoomCount(), 1u);
}

TEST_F(RoomLobby, ReadyRolesAutoMatchAndAIMembers) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    RoomPeer& member = Connect("100002");
    ASSERT_TRUE(Join(member, "100002", roomId));
    Settle();
    master.received.clear();
    member.received.clear();

    member.Send({{"Roles", {"1003", "1004"}}});
    const Json roles = master.WaitFor("Roles");
    ASSERT_TRUE(roles.is_object());
    EXPECT_EQ(roles["ID"], "100002");
    EXPECT_EQ(roles["Roles"], Json({"1003", "1004"}));

    member.Send({{"IsReady", true}});
    const Json ready = master.WaitFor("Data");
    ASSERT_TRUE(ready.is_object());
    EXPECT_EQ(ready["Data"]["IsReady"], true);
    // The record repeats the roles sent earlier, which shows that the server stored them and did
    // not merely pass the message on.
    EXPECT_EQ(ready["Data"]["RoleIDs"], Json({"1003", "1004"}));

    member.Send({{"AutoMatch", true}}); // not the master's: nobody hears it
    master.Send({{"AutoMatch", true}});
    const Json autoMatch = member.WaitFor("AutoMatch");
    ASSERT_TRUE(autoMatch.is_object());
    Settle();
    // One check for two rules: the member's AutoMatch was dropped, and the master's own is not
    // echoed back to it.
    EXPECT_TRUE(master.Take("AutoMatch").empty());

    member.received.clear();
    master.received.clear();
    master.Send({{"GetAI", true}});
    const Json ai = master.WaitFor("AIData");
    ASSERT_TRUE(ai.is_object());
    // A room holds four, and two places are taken: 4 - 2 = 2.
    EXPECT_EQ(ai["AIData"]["Datas"].size(), 2u); // the two free places
    Settle();
    EXPECT_TRUE(member.Take("AIData").empty()) << "AIData goes to the asker only";
    const auto aiRecords = member.Take("Data");
    // The other member learns of the AI members through ordinary Data records, one for each,
    // marked IsAI and without a session.
    ASSERT_EQ(aiRecords.size(), 2u);
    for (const auto& record : aiRecords) {
        EXPECT_EQ(record["Data"]["IsAI"], true);
        EXPECT_FALSE(record["Data"].contains("Session"));
    }
    // The AI members leave with the asker.
    master.Send({{"RRemove", 1}});
    // Three removals are expected, the asker's and one for each AI member, and the change of
    // master adds at least one message, hence a total of four.
    member.PollUntil([&] { return member.received.size() >= 4; });
    std::vector<std::string> removed;
    for (const auto& message : member.Take("RRemove"))
        removed.push_back(message["RRemove"].get<std::string>());
    // The order counts: the asker first, then its AI members in the order of their ids.
    EXPECT_EQ(removed, (std::vector<std::string>{"100001", "90001", "90002"}));
}

// Plays all three answers to a start. The master is not asked but sends its own yes, one member
// refuses and is put out of the room, and the last yes lets the start go ahead for those who
// remain.
TEST_F(RoomLobby, TheStartAsTheRoomBoxDrivesIt) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    RoomPeer& yes = Connect("100002");
    RoomPeer& no = Connect("100003");
    ASSERT_TRUE(Join(yes, "100002", roomId));
    ASSERT_TRUE(Join(no, "100003", roomId));
    Settle();
    master.Send({{"StartR", kCoopDesign}, {"PVERID", "pve7"}});
    master.Send({{"CanStartR", true}});
    ASSERT_TRUE(yes.WaitFor("AskStartR").is_object());
    ASSERT_TRUE(no.WaitFor("AskStartR").is_object());
    EXPECT_TRUE(master.Take("AskStartR").empty());
    no.Send({{"CanStartR", false}});
    // Waiting for the removal makes sure the refusal has been handled before the last yes arrives,
    // so the start cannot include this member.
    ASSERT_TRUE(no.WaitFor("RRemove").is_object());
    yes.Send({{"CanStartR", true}});
    for (RoomPeer* peer : {&master, &yes}) {
        const Json start = peer->WaitFor("StartR");
        ASSERT_TRUE(start.is_object());
        EXPECT_EQ(start["StartR"], kCoopDesign);
        EXPECT_EQ(start["PVERID"], "pve7");
    }
    EXPECT_TRUE(no.Take("StartR").empty());
}

TEST_F(RoomLobby, TheStartGoesOnAfterTheAnswerTimeOut) {
    RoomPeer& master = Connect("100001");
    const std::string roomId = Create(master, "100001");
    RoomPeer& silent = Connect("100002");
    ASSERT_TRUE(Join(silent, "100002", roomId));
    master.Send({{"StartR", kCoopDesign}});
    ASSERT_TRUE(silent.WaitFor("AskStartR").is_object());
    Settle();
    // The other member has been asked but has not answered, and the clock has not reached the
    // limit, so the start must still be held back.
    EXPECT_TRUE(master.Take("StartR").empty());
    // Moves the test's clock by the whole answer period, so the time-out comes without a real
    // wait.
    now += room::RoomSettings{}.startAnswerSeconds * 1000;
    const Json start = master.WaitFor("StartR");
    ASSERT_TRUE(start.is_object());
    EXPECT_EQ(start["PVERID"], ""); // a plain room
    // Silence is not a refusal: this member stays in the room and gets the start, whereas one that
    // answers no is removed.
    EXPECT_TRUE(silent.WaitFor("StartR").is_object());
}

TEST_F(RoomLobby, ARoomOfOneStartsAtOnceAndEveryChangeIsReported) {
    RoomPeer& master = Connect("100001");
    Create(master, "100001", kSoloScene);
    // No CanStartR follows: with nobody else to ask, the request alone starts the room.
    master.Send({{"StartR", "LD_S1_0"}});
    ASSERT_TRUE(master.WaitFor("StartR").is_object());
    master.Send({{"Close", 1}});
    ASSERT_TRUE(master.WaitClosed());
    Settle();
    // The reports are read under the fake's own mutex, which guards what it records.
    std::lock_guard lock(game->mutex);
    std::vector<std::string> phases;
    for (const auto& report : game->reports) {
        EXPECT_GT(report["ExpirySeconds"].get<int>(), 0);
        // The phase is read only when the report is not a removal, so a removed room counts as
        // "removed" whatever else its report holds.
        phases.push_back(report["Removed"] == true ? "removed" : report["Room"]["Phase"].get<std::string>());
    }
    // One report each for the room being made, started and emptied. The exact list also fails on a
    // repeated report.
    EXPECT_EQ(phases, (std::vector<std::string>{"Lobby", "Battle", "removed"}));
}

} // namespace
} // namespace room_test
