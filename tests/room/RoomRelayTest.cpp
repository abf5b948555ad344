// What one member may send the others in a battle: the whitelist as one table, then the relay end to end.
#include "RoomTestSupport.h"

#include "character/data/CharacterData.h"
#include "room/RoomKeyTable.h"
#include "room/RoomRelay.h"
#include "rooms/NetFighterComponents.h"

namespace room_test {
namespace {

using room::RoomRelay;
using Kind = RoomRelay::Kind;

// One row of the whitelist table. The name becomes the test's suffix, so it must be unique within
// the table and hold only letters, digits and underscores, as GoogleTest demands of parameter
// names.
struct RelayCase {
    const char* name;
    const char* sender;
    // What the sender hands in, before filtering. Spellings matter: a nested key may stand in its
    // long or its short form.
    Json message;
    Kind kind;
    Json relayed; // what is left to relay; null when dropped
    // Whether the sender must get its own message back. It is compared only for rows that are not
    // dropped, so a dropped row can leave it at the default.
    bool echo = false;
};

// Objects of the room: A's fighter A_1, B's fighter B_1, a monster M_1 held by the master A.
const std::string* OwnerIn(const std::string& id) {
    // The map is static because callers get a pointer into it, which must outlive the call. A_5 is
    // left out on purpose: the UnknownObject row needs an id that yields null.
    static const std::map<std::string, std::string> owners{{"A_1", "A"}, {"B_1", "B"}, {"A_9", "A"}};
    const auto it = owners.find(id);
    return it == owners.end() ? nullptr : &it->second;
}

// The suite is instantiated once per row, so a failing row is reported under its own name and does
// not stop the others.
class RoomRelayTable : public ::testing::TestWithParam<RelayCase> {};

TEST_P(RoomRelayTable, KeepsWhatTheSenderMaySend) {
    room::RoomKeyTable keys;
    // Each line pairs a long key with its short form. With "sn" known as SourceNetID, the row
    // HitFromOwnSource can name its source as "sn", while HitOnOwnTarget spells it out; both are
    // expected to be relayed in the spelling they came in.
    keys.Read("Data,da\nSourceNetID,sn\n");
    // A copy, because Filter strips and rewrites the message in place while the test parameter is
    // const and shared.
    Json message = GetParam().message;
    const auto verdict = RoomRelay::Filter(GetParam().sender, message, OwnerIn, keys);
    EXPECT_EQ(verdict.kind, GetParam().kind) << verdict.reason;
    // The content of a dropped message is not looked at, which is why those rows give nullptr as
    // the relayed form.
    if (GetParam().kind != Kind::Dropped) {
        EXPECT_EQ(message, GetParam().relayed);
        EXPECT_EQ(verdict.echoToSender, GetParam().echo);
    }
}

// The rows show three outcomes for content a member may not send. It is stripped where something
// permitted remains: MoveOwn loses HP and "#sd" but its move goes on. The message is dropped where
// nothing else is left: ServerKing holds only King and OKing beside CI and ID. And a quick message
// is corrected: a MsgID of B sent by A goes out as A. A hit passes when the sender owns either end
// of it, so A may report A_1 hitting B_1, but not B_1 hitting B_1.
INSTANTIATE_TEST_SUITE_P(
    Battle, RoomRelayTable,
    ::testing::Values(
        RelayCase{"Spawn",
                  "A",
                  {{"SpawnID", "A_2"}, {"Index", 0}, {"NID", "A"}, {"Serial", {Json::object()}}, {"STime", 9}},
                  Kind::Spawn,
                  {{"SpawnID", "A_2"}, {"Index", 0}, {"NID", "A"}, {"Serial", {Json::object()}}}},
        RelayCase{"SpawnForgedNID", "A", {{"SpawnID", "A_2"}, {"Index", 0}, {"NID", "B"}}, Kind::Dropped, nullptr},
        RelayCase{"SpawnOtherTemplate", "A", {{"SpawnID", "A_2"}, {"Index", 1}, {"NID", "A"}}, Kind::Dropped, nullptr},
        RelayCase{"SpawnUnderAnotherId", "A", {{"SpawnID", "B_7"}, {"Index", 0}, {"NID", "A"}}, Kind::Dropped, nullptr},
        RelayCase{"SpawnPrefixOnly", "A", {{"SpawnID", "AB_1"}, {"Index", 0}, {"NID", "A"}}, Kind::Dropped, nullptr},
        RelayCase{"DestroyOwn", "A", {{"DestoryID", "A_1"}, {"HP", 0}}, Kind::Destroy, {{"DestoryID", "A_1"}}},
        RelayCase{"DestroyOthers", "A", {{"DestoryID", "B_1"}}, Kind::Dropped, nullptr},
        RelayCase{"NewID", "A", {{"NewID", "A"}}, Kind::NewId, {{"NewID", "A"}}},
        RelayCase{"NewIDOfAnother", "A", {{"NewID", "B"}}, Kind::Dropped, nullptr},
        RelayCase{
            "MoveOwn",
            "A",
            {{"CI", 3}, {"ID", "A_1"}, {"P", {"1.0", "2.0"}}, {"D", 90}, {"M", 1}, {"HP", 1}, {"#sd", {{{"HP", 1}}}}},
            Kind::Command,
            {{"CI", 3}, {"ID", "A_1"}, {"P", {"1.0", "2.0"}}, {"D", 90}, {"M", 1}}},
        RelayCase{"MoveOthers", "A", {{"CI", 3}, {"ID", "B_1"}, {"P", {"1.0", "2.0"}}}, Kind::Dropped, nullptr},
        RelayCase{"StatusOnOthers", "A", {{"CI", 2}, {"ID", "B_1"}, {"Buff", Json::object()}}, Kind::Dropped, nullptr},
        RelayCase{"CastClearsBuffs",
                  "A",
                  {{"CI", 1}, {"ID", "A_1"}, {"Sk", {{"SkillID", "1"}, {"Buffs", {"996"}}}}},
                  Kind::Command,
                  {{"CI", 1}, {"ID", "A_1"}, {"Sk", {{"SkillID", "1"}}}}},
        RelayCase{"HitFromOwnSource",
                  "A",
                  {{"CI", 1}, {"ID", "B_1"}, {"Da", {{"Damage", 5}, {"sn", "A_1"}}}},
                  Kind::Command,
                  {{"CI", 1}, {"ID", "B_1"}, {"Da", {{"Damage", 5}, {"sn", "A_1"}}}}},
        RelayCase{"HitOnOwnTarget",
                  "B",
                  {{"CI", 1}, {"ID", "B_1"}, {"Da", {{"Damage", 5}, {"SourceNetID", "A_1"}}}},
                  Kind::Command,
                  {{"CI", 1}, {"ID", "B_1"}, {"Da", {{"Damage", 5}, {"SourceNetID", "A_1"}}}}},
        RelayCase{"HitBetweenOthers",
                  "A",
                  {{"CI", 1}, {"ID", "B_1"}, {"Da", {{"Damage", 5}, {"SourceNetID", "B_1"}}}},
                  Kind::Dropped,
                  nullptr},
        RelayCase{"DeadNamingSender",
                  "A",
                  {{"CI", 0}, {"ID", "A_1"}, {"Dead", "A"}},
                  Kind::Command,
                  {{"CI", 0}, {"ID", "A_1"}, {"Dead", "A"}}},
        RelayCase{"DeadNamingAnother", "A", {{"CI", 0}, {"ID", "A_1"}, {"Dead", "B"}}, Kind::Dropped, nullptr},
        RelayCase{"PetSkillReturns",
                  "A",
                  {{"CI", 1}, {"ID", "A_1"}, {"PSk", 1}},
                  Kind::Command,
                  {{"CI", 1}, {"ID", "A_1"}, {"PSk", 1}},
                  true},
        RelayCase{"HPItemReturns",
                  "A",
                  {{"CI", 1}, {"ID", "A_1"}, {"HPIt", 1}},
                  Kind::Command,
                  {{"CI", 1}, {"ID", "A_1"}, {"HPIt", 1}},
                  true},
        RelayCase{"DescriptionOwn",
                  "A",
                  {{"CI", 0}, {"ID", "A_1"}, {"R1", {{"Name", "A"}}}},
                  Kind::Command,
                  {{"CI", 0}, {"ID", "A_1"}, {"R1", {{"Name", "A"}}}}},
        RelayCase{
            "DescriptionOfOthers", "A", {{"CI", 0}, {"ID", "B_1"}, {"R1", {{"Name", "A"}}}}, Kind::Dropped, nullptr},
        RelayCase{"DescriptionNoRecord", "A", {{"CI", 0}, {"ID", "A_1"}, {"R1", "A"}}, Kind::Dropped, nullptr},
        RelayCase{"ServerHP", "A", {{"CI", 1}, {"ID", "B_1"}, {"HP", 1}}, Kind::Dropped, nullptr},
        RelayCase{
            "ServerKing", "A", {{"CI", 0}, {"ID", "A_1"}, {"King", "996"}, {"OKing", "B_1"}}, Kind::Dropped, nullptr},
        RelayCase{
            "ComponentOutOfRange", "A", {{"CI", 4}, {"ID", "A_1"}, {"P", {"1.0", "2.0"}}}, Kind::Dropped, nullptr},
        RelayCase{"UnknownObject", "A", {{"CI", 3}, {"ID", "A_5"}, {"P", {"1.0", "2.0"}}}, Kind::Dropped, nullptr},
        RelayCase{"QuickMessageForgedSender",
                  "A",
                  {{"BMsg", 2}, {"MsgID", "B"}},
                  Kind::BattleMessage,
                  {{"BMsg", 2}, {"MsgID", "A"}}},
        RelayCase{"MasterFromAMember", "A", {{"Master", "A"}}, Kind::Dropped, nullptr},
        RelayCase{"ScoreSync", "A", {{"ScoreMap", Json::object()}, {"STime", 3}}, Kind::Dropped, nullptr},
        RelayCase{"EndOfFight", "A", {{"GameOver", 1}, {"IsWin", true}}, Kind::Dropped, nullptr}),
    [](const ::testing::TestParamInfo<RelayCase>& row) { return std::string(row.param.name); });

// Crosses each kind of message that can be relayed with each server-only key, so a key added to
// ServerOnlyKeys is covered here without a new row.
TEST(RoomRelayKeys, NoServerOnlyKeyPassesAnyKindOfMessage) {
    room::RoomKeyTable keys;
    // One plain message each for spawn, destroy, new id, command and quick message. A new kind of
    // relayed message needs a carrier here to be covered.
    const std::vector<Json> carriers{
        {{"SpawnID", "A_2"}, {"Index", 0}, {"NID", "A"}},   {{"DestoryID", "A_1"}}, {{"NewID", "A"}},
        {{"CI", 1}, {"ID", "A_1"}, {"Sk", Json::object()}}, {{"BMsg", 1}},
    };
    for (const Json& carrier : carriers)
        for (const auto key : RoomRelay::ServerOnlyKeys()) {
            // A fresh copy for each key, since the previous round's Filter has already edited its
            // message.
            Json message = carrier;
            message[std::string(key)] = "forged";
            // The same key is also hidden inside a batch, so that it cannot travel one level down
            // when the top level is cleaned.
            message["#sd"] = Json::array({{{std::string(key), "forged"}}});
            // The verdict is ignored on purpose: the key must be gone from the message itself,
            // even where the filter decides to drop it.
            RoomRelay::Filter("A", message, OwnerIn, keys);
            EXPECT_FALSE(message.contains(std::string(key))) << key << " in " << carrier.dump();
            EXPECT_FALSE(message.contains("#sd"));
        }
}

// A field set in a record: replaced where the record holds it, else added last; its short key never stays beside
// it. The record's text shows the order its members go out in.
TEST(RoomRelayFields, SetFieldReplacesInPlaceOrAddsLastAndDropsTheShortKey) {
    room::RoomKeyTable keys;
    keys.Read("Damage,dg\n");
    struct Case {
        Json record;
        const char* after;
    };
    // The outcomes differ in order. In {"dg":1,"a":2} there is no long key to replace, so "dg"
    // goes and Damage is added behind "a". In {"Damage":1,"dg":3,"a":2} Damage keeps its first
    // place and takes the 5, and only "dg" is removed.
    const std::vector<Case> cases{
        {Json{{"a", 1}}, R"({"a":1,"Damage":5})"},
        {Json{{"Damage", 1}, {"a", 2}}, R"({"Damage":5,"a":2})"},
        {Json{{"dg", 1}, {"a", 2}}, R"({"a":2,"Damage":5})"},
        {Json{{"Damage", 1}, {"dg", 3}, {"a", 2}}, R"({"Damage":5,"a":2})"},
        {Json{{"a", 2}, {"dg", 3}, {"Damage", 1}}, R"({"a":2,"Damage":5})"},
    };
    for (const Case& c : cases) {
        Json record = c.record;
        RoomRelay::SetField(record, "Damage", 5, keys);
        // Compared as text so that the order of the members counts as well as their values.
        EXPECT_EQ(record.dump(), c.after) << c.record.dump();
    }
}

// The fighter data of a character as a client announces it.
Json FighterData(const std::string& characterId) {
    // Serves both to build a spawn and as the expected value later, so a test can tell whether the
    // room passed on the announced data unchanged.
    return Game::JsonSerializer::SerializeToJson(*FighterDataOf(characterId));
}

std::int64_t MaxHpOf(const std::string& characterId) {
    return FighterDataOf(characterId)->MaxHP();
}

// Builds the announcement of a player's fighter. The NID must be the sender and the id must begin
// with the sender's id and an underscore, or the relay drops it, as the rows SpawnForgedNID and
// SpawnUnderAnotherId show.
Json Spawn(const std::string& owner, const std::string& id, const std::string& character) {
    Json r1{{"CharID", character}, {"IsMonster", false}, {"da", FighterData(character)}};
    // The place in Serial is the component's index, the same number a command gives as CI: the
    // description R1 at 0, the statuses at 2, the position at 3. Reordering the entries would put
    // the data under the wrong component.
    return {{"SpawnID", id},
            {"Index", 0},
            {"NID", owner},
            {"Serial", {{{"R1", r1}}, Json::object(), {{"Buffs", Json::array()}}, {{"P", {"0.0", "0.0"}}}}}};
}

// Two members (A the master, B) in a started room of the co-operative scene, each with its fighter, and a slime
// of the first wave (A_2, the master's).
class RoomBattle : public SteppedRoomTest {
protected:
    // Brings the room to its started state by the handshake: the master asks with StartR, the
    // other member gets AskStartR and agrees with CanStartR, then both hear StartR. Each step
    // waits for the message before it, because the two members send over separate connections and
    // nothing else orders them.
    void SetUp() override {
        SteppedRoomTest::SetUp();
        // The peers are held by address for the whole test, also while a further one connects, so
        // Connect must keep earlier peers where they are.
        a = &Connect("100001");
        const std::string roomId = Create(*a, "100001");
        b = &Connect("100002");
        ASSERT_TRUE(Join(*b, "100002", roomId));
        a->Send({{"StartR", kCoopDesign}});
        ASSERT_TRUE(b->WaitFor("AskStartR").is_object());
        b->Send({{"CanStartR", true}});
        ASSERT_TRUE(a->WaitFor("StartR").is_object());
        ASSERT_TRUE(b->WaitFor("StartR").is_object());
        // Leftovers of the handshake would count as unexpected messages in tests that demand that
        // nothing else was heard.
        a->received.clear();
        b->received.clear();
    }
    // Both fighters and the slime announced, and heard.
    void Fighters() {
        a->Send(Spawn("100001", "100001_1", "1002"));
        a->Send(MonsterSpawn("100001", "100001_2"));
        b->Send(Spawn("100002", "100002_1", "1002"));
        // B hears two spawns, A's fighter and the slime, while A hears only B's fighter: a spawn
        // does not go back to its sender. Waiting for them also takes them out of the received
        // messages, so the test starts with none pending.
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(b->WaitFor("SpawnID").is_object());
        ASSERT_TRUE(a->WaitFor("SpawnID").is_object());
    }
    RoomPeer* a = nullptr;
    RoomPeer* b = nullptr;
};

// Sends a run of forgeries followed by two messages that do pass. Once those have arrived,
// whatever else either side has received is a forgery that got through.
TEST_F(RoomBattle, MembersHearEachOtherAndNeverAForgery) {
    a->Send(Spawn("100001", "100001_1", "1002"));
    ASSERT_TRUE(b->WaitFor("SpawnID").is_object());
    b->Send(Spawn("100002", "100002_1", "1002"));
    // Both fighters must be known to the room before the forgeries begin; otherwise a move of
    // 100001_1 could be dropped as naming an unknown object rather than as naming another
    // member's.
    ASSERT_TRUE(a->WaitFor("SpawnID").is_object());
    // B's forgeries: A's object destroyed, A's net id on a spawn and a quick message, a server key, a batch.
    b->Send({{"DestoryID", "100001_1"}});
    b->Send({{"SpawnID", "100002_2"}, {"Index", 0}, {"NID", "100001"}});
    b->Send({{"CI", 3}, {"ID", "100001_1"}, {"P", {"9.0", "9.0"}}, {"D", 0}});
    // Server keys both at the top level and inside a batch; neither part may reach A.
    b->Send({{"Master", "100002"}, {"#sd", {{{"GameOver", 1}}, {{"HP", 0}, {"CI", 1}, {"ID", "100001_1"}}}}});
    // This one is corrected rather than dropped: A must hear it with B's own id, 100002, in place
    // of the forged 100001.
    b->Send({{"BMsg", 3}, {"MsgID", "100001"}});
    b->Send({{"CI", 1}, {"ID", "100002_1"}, {"PSk", 1}});
    const Json quick = a->WaitFor("BMsg");
    ASSERT_TRUE(quick.is_object());
    EXPECT_EQ(quick["MsgID"], "100002");
    const Json pet = a->WaitFor("PSk");
    ASSERT_TRUE(pet.is_object());
    const Json back = b->WaitFor("PSk");
    ASSERT_TRUE(back.is_object()) << "the pet skill returns to its sender";
    // Gives late messages time to arrive, since a message that should not come cannot be waited
    // for.
    Settle();
    // The expected messages were taken out by WaitFor, so anything still here is a failure, and
    // its text is printed to show which forgery passed.
    for (const auto& message : a->received)
        ADD_FAILURE() << "A heard " << message.dump();
    for (const auto& message : b->received)
        if (!message.contains("PSk")) ADD_FAILURE() << "B heard " << message.dump();
}

TEST_F(RoomBattle, NoFrameHoldsAnotherMembersSession) {
    RoomPeer& c = Connect("100003");
    c.Send(JoinMessage("100003", "r1")); // the room has started: refused
    ASSERT_TRUE(c.WaitClosed());
    a->Send(Spawn("100001", "100001_1", "1002"));
    b->WaitFor("SpawnID");
    const std::vector<std::pair<RoomPeer*, std::string>> members{{a, "100001"}, {b, "100002"}};
    // Searches the raw text of the frames rather than parsed fields, so a session nested at any
    // depth is found, by its value's prefix as well as by its key.
    for (const auto& [peer, own] : members)
        for (const std::string& text : peer->everything) {
            EXPECT_EQ(text.find("session-of-"), std::string::npos) << own << " heard " << text;
            EXPECT_EQ(text.find("\"Session\""), std::string::npos) << own << " heard " << text;
        }
}

// The replay must describe the fighter as it is now, not as it was announced. So the fighter moves
// twice, gains a status, and the slime is hit before B asks with NewID.
TEST_F(RoomBattle, ALateNewIdPlacesAStandingFighterWhereItStandsWithItsHpAndStatuses) {
    a->Send(Spawn("100001", "100001_1", "1002"));
    a->Send({{"CI", 3}, {"ID", "100001_1"}, {"P", {"4.5", "-2.0"}}, {"D", 90}, {"M", 1}});
    // The second move is the one the replay must show: 5.5 in place of 4.5, and its D of -1 and R
    // of 180.
    a->Send({{"CI", 3}, {"ID", "100001_1"}, {"P", {"5.5", "-2.0"}}, {"D", -1}, {"R", 180}, {"M", 0}});
    a->Send({{"CI", 2}, {"ID", "100001_1"}, {"Buff", {{"StatusStaticID", "ST_POWER_UP"}, {"EndTime", 8.0}}}});
    a->Send(MonsterSpawn("100001", "100001_2"));
    b->Send(Spawn("100002", "100002_1", "1002"));
    b->Send(SkillHit("100002_1", "100001_2"));
    const Json hit = a->WaitFor("Da");
    ASSERT_TRUE(hit.is_object());
    // B has not waited for the live spawns, so they may still be among its received messages and
    // would be mistaken below for replays.
    b->received.clear();
    b->Send({{"NewID", "100002"}});
    ASSERT_TRUE(a->WaitFor("NewID").is_object());
    // Kept by id, so the test does not depend on the order in which the replays come. Two are
    // expected, since B's own fighter is not replayed to it.
    std::map<std::string, Json> replays;
    for (int i = 0; i < 2; ++i) {
        const Json replay = b->WaitFor("SpawnID");
        ASSERT_TRUE(replay.is_object());
        replays[replay["SpawnID"].get<std::string>()] = replay;
    }
    ASSERT_EQ(replays.count("100001_1"), 1u);
    const Json& fighter = replays["100001_1"];
    const Json& move = fighter["Serial"][Game::NetFighterComponents::Move];
    EXPECT_EQ(move["P"], Json({"5.5", "-2.0"}));
    EXPECT_EQ(move["D"], -1);
    EXPECT_EQ(move["R"], 180);
    // No move above carried this key, so it comes from the server.
    EXPECT_EQ(move["IP"], true);
    EXPECT_EQ(fighter["Serial"][Game::NetFighterComponents::Skill]["HP"], MaxHpOf("1002"));
    const Json& statuses = fighter["Serial"][Game::NetFighterComponents::Status]["Buffs"];
    ASSERT_EQ(statuses.size(), 1u) << "the statuses it carries now";
    EXPECT_EQ(statuses[0]["StatusStaticID"], "ST_POWER_UP");
    EXPECT_NEAR(statuses[0]["EndTime"].get<double>(), 8.0, 0.01) << "with the seconds left";
    ASSERT_EQ(replays.count("100001_2"), 1u);
    // PreHP holds the target's HP after the hit, as the server counted it, so the replayed slime
    // must stand at exactly that value.
    EXPECT_EQ(replays["100001_2"]["Serial"][Game::NetFighterComponents::Skill]["HP"], hit["Da"]["PreHP"]);
    // Once: a second "NewID" brings nothing again.
    b->Send({{"NewID", "100002"}});
    Settle();
    EXPECT_TRUE(b->Take("SpawnID").empty());
}

TEST_F(RoomBattle, ANewDescriptionReachesTheOthersAndALaterReplayButNeverChangesTheFightersKindOrData) {
    a->Send(Spawn("100001", "100001_1", "1002"));
    ASSERT_TRUE(b->WaitFor("SpawnID").is_object());
    // Starts from the description as announced, so that only the fields changed below can make a
    // difference.
    Json renamed = Spawn("100001", "100001_1", "1002")["Serial"][0]["R1"];
    renamed["Name"] = "Renamed";
    Json strong = renamed["da"];
    strong["HP"] = 999'999;
    strong["DynamicMaxHP"] = 999'999;
    renamed["da"] = strong;
    a->Send({{"CI", 0}, {"ID", "100001_1"}, {"R1", renamed}});
    const Json heard = b->WaitFor("R1");
    ASSERT_TRUE(heard.is_object());
    EXPECT_EQ(heard["R1"]["Name"], "Renamed");
    // The message is relayed with its new name, but its data is put back to what was announced:
    // the 999,999 HP must not reach B.
    EXPECT_EQ(heard["R1"]["da"], FighterData("1002")) << "the data stays as announced";
    // A player's description turned into a monster's is not passed on, nor kept.
    Json forged = renamed;
    // One change of kind is enough to refuse the whole description, its new name included.
    forged["IsMonster"] = true;
    forged["Name"] = "Forged";
    a->Send({{"CI", 0}, {"ID", "100001_1"}, {"R1", forged}});
    Settle();
    EXPECT_TRUE(b->Take("R1").empty());

    b->received.clear();
    b->Send({{"NewID", "100002"}});
    const Json replay = b->WaitFor("SpawnID");
    ASSERT_TRUE(replay.is_object());
    // The accepted name is kept for replays, and the refused "Forged" has not overwritten it.
    EXPECT_EQ(replay["Serial"][0]["R1"]["Name"], "Renamed");
    EXPECT_EQ(replay["Serial"][0]["R1"]["IsMonster"], false);
    EXPECT_EQ(replay["Serial"][0]["R1"]["da"], FighterData("1002"));
}

// A hit with everything a member might put in it: an amount, a heal, a life steal, statuses, HP of its own.
Json Reported(const std::string& source, const std::string& target, std::int64_t damage) {
    // Only the source, target and skill are taken from this report; the tests expect the server to
    // overwrite the rest. With these fields the hit still deals damage, although a bare SkillHit
    // with a ShowHitValue of 1 counts as a miss.
    Json hit = SkillHit(source, target);
    hit["Da"]["Damage"] = damage;
    hit["Da"]["ShowHitValue"] = 1;
    hit["Da"]["VampireValue"] = 1'000'000'000'000;
    hit["Da"]["SAddTStatusIDList"] = {"ST_STUN"};
    hit["Da"]["TAddTStatusIDList"] = {"ST_SHELL"};
    hit["Da"]["PreHP"] = 1;
    return hit;
}

TEST_F(RoomBattle, EveryHitIsTheServersOwnWhateverItsReportSaysAndADoubleReportCountsOnce) {
    Fighters();
    const std::int64_t slime = MaxHpOf("2001");
    std::int64_t left = slime;
    // B's fighter hits the slime, reported with amounts of B's choosing: the server's formula decides each.
    for (const std::int64_t amount : {std::int64_t{1'000'000'000'000}, std::int64_t{-20}, std::int64_t{7}}) {
        // The amounts are one far too large, one negative, which would heal, and a small plausible
        // one, so neither clamping nor a sign check alone could pass.
        b->Send(Reported("100002_1", "100001_2", amount));
        const Json heard = a->WaitFor("Da");
        ASSERT_TRUE(heard.is_object()) << amount;
        const std::int64_t dealt = heard["Da"]["Damage"].get<std::int64_t>();
        // Only a range is checked, not an exact amount: above zero rules out the -20, and below
        // half the slime's HP rules out the huge one.
        EXPECT_GT(dealt, 0) << amount;
        EXPECT_LT(dealt, slime / 2) << amount;
        left -= dealt;
        // The running total ties the hits together. A slime of 100 HP dealt 10 and then 12 would
        // be heard at 90 and then 78, so each hit must be taken off what the last one left.
        EXPECT_EQ(heard["Da"]["PreHP"], left) << amount;
        EXPECT_EQ(heard["Da"]["SHP"], 0) << amount;
        EXPECT_EQ(heard["Da"]["VampireValue"], 0) << "the fighter drinks nothing: " << amount;
        EXPECT_EQ(heard["Da"]["TAddTStatusIDList"], Json::array()) << amount;
        EXPECT_EQ(heard["Da"]["SAddTStatusIDList"], Json::array()) << "the trigger brings no status: " << amount;
        // The reporter does not get its own hit back, so without this separate message its copy of
        // the slime would keep a wrong HP.
        const Json hp = b->WaitFor("HP");
        ASSERT_TRUE(hp.is_object()) << "the reporter hears the HP it does not get relayed";
        EXPECT_EQ(hp["HP"], left);
    }
    // The same hit as A, the slime's owner, saw it: counted once, with the first report's outcome.
    b->Send(SkillHit("100002_1", "100001_2"));
    // A reports only after the first report has been heard, which settles which of the two counts
    // as the first. Were the second counted as well, its PreHP would be lower by another hit.
    const Json first = a->WaitFor("Da");
    ASSERT_TRUE(first.is_object());
    a->Send(SkillHit("100002_1", "100001_2"));
    const Json second = b->WaitFor("Da");
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["Da"]["PreHP"], first["Da"]["PreHP"]);
    EXPECT_EQ(second["Da"]["Damage"], first["Da"]["Damage"]);
}

// The other end's report of a hit gets every field the server decided for the first, whatever it says itself.
TEST_F(RoomBattle, ADoubleReportGetsEveryFieldTheFirstReportWasGiven) {
    Fighters();
    b->Send(Reported("100002_1", "100001_2", 1'000'000));
    const Json first = a->WaitFor("Da");
    ASSERT_TRUE(first.is_object());
    // Differs from the first report in its amount, critical flag, SHP and a status list, so an
    // equal result below can only come from the stored outcome.
    Json again = Reported("100002_1", "100001_2", 3);
    again["Da"]["IsCriticalHit"] = 1;
    again["Da"]["SHP"] = 99;
    again["Da"]["SAddSStatusIDList"] = {"ST_STUN"};
    a->Send(again);
    const Json second = b->WaitFor("Da");
    ASSERT_TRUE(second.is_object());
    for (const char* field : {"Damage", "IsCriticalHit", "ShowHitValue", "VampireValue", "SAddTStatusIDList",
                              "SAddSStatusIDList", "TAddSStatusIDList", "TAddTStatusIDList", "PreHP", "SHP"}) {
        ASSERT_TRUE(first["Da"].contains(field)) << field;
        EXPECT_EQ(second["Da"][field], first["Da"][field]) << field;
    }
}

// Each case spoils a single part of an otherwise valid hit: its skill, its trigger or its target.
TEST_F(RoomBattle, AHitTheServerCannotComputeIsDroppedAndItsReporterHearsTheHpItKeeps) {
    Fighters();
    const std::int64_t slime = MaxHpOf("2001");
    struct Case {
        Json hit;
        const char* what;
    };
    Json noSkill = SkillHit("100002_1", "100001_2", "");
    // An amount is given so that a hit without a skill cannot pass on the strength of its reported
    // damage.
    noSkill["Da"]["Damage"] = 500;
    const std::vector<Case> dropped{
        {SkillHit("100002_1", "100001_2", "NoSuchSkill"), "an unknown skill"},
        {noSkill, "no skill at all"},
        {SkillHit("100002_1", "100001_2", "SK1001_A"), "a skill its fighter does not have"},
        {SkillHit("100002_1", "100001_2", kPlayerSkill, 7), "a trigger the skill does not have"},
        {SkillHit("100002_1", "100001_1"), "a hit between the players' fighters"},
        {SkillHit("100002_1", "100002_1"), "a hit on its own source"},
    };
    for (const Case& c : dropped) {
        b->received.clear();
        b->Send(c.hit);
        // No answer to A is expected, so the test lets the room settle instead of waiting for a
        // message.
        Settle();
        EXPECT_TRUE(a->Take("Da").empty()) << c.what;
    }
    // The reporter's copy is told what the server keeps: the slime untouched.
    b->received.clear();
    b->Send(SkillHit("100002_1", "100001_2", "NoSuchSkill"));
    const Json hp = b->WaitFor("HP");
    ASSERT_TRUE(hp.is_object());
    // The correction names the target of the refused hit, not its source, since the target's HP is
    // what the reporter may have wrong.
    EXPECT_EQ(hp["ID"], "100001_2");
    // Still the full HP after all the refused hits above, so none of them was counted silently.
    EXPECT_EQ(hp["HP"], slime);
    // A miss the attacker's own client saw counts as one: relayed, no damage.
    Json miss = SkillHit("100002_1", "100001_2");
    miss["Da"]["ShowHitValue"] = 1;
    b->Send(miss);
    const Json relayed = a->WaitFor("Da");
    ASSERT_TRUE(relayed.is_object());
    // A miss is the one part of the report taken at its word here; it can only lower the damage to
    // 0, and the slime's HP stays whole.
    EXPECT_EQ(relayed["Da"]["Damage"], 0);
    EXPECT_EQ(relayed["Da"]["PreHP"], slime);
}

TEST_F(RoomBattle, AnHpItemFillsTheFighterOnlyAsOftenAsItsMemberHoldsTheItem) {
    Fighters();
    // The slime bites A's fighter (A holds both).
    a->Send(SkillHit("100001_2", "100001_1", "M_ATK1"));
    // The bite must have landed first, so that the fighter is below its maximum when the first
    // item is used.
    ASSERT_TRUE(b->WaitFor("Da").is_object());
    // Must stay above the number of items the member holds, or no use would go beyond them and the
    // limit would not be tested.
    for (int use = 0; use < 100; ++use)
        a->Send({{"CI", 1}, {"ID", "100001_1"}, {"HPIt", 1}});
    Settle();
    for (RoomPeer* peer : {a, b}) {
        const auto hps = peer->Take("HP");
        std::size_t fills = 0;
        for (const Json& hp : hps)
            if (hp["ID"] == "100001_1" && hp["HP"] == MaxHpOf("1002")) ++fills;
        EXPECT_EQ(fills, static_cast<std::size_t>(game->hpItems)) << "once per item the member holds";
        // Both members are checked because the use of an HP item also returns to its sender, as
        // the row HPItemReturns has it.
        const auto items = peer->Take("HPIt");
        EXPECT_EQ(items.size(), static_cast<std::size_t>(game->hpItems)) << "the uses beyond them go nowhere";
    }
}

TEST_F(RoomBattle, AMasterLeavingHandsItsMonstersOver) {
    a->Send(Spawn("100001", "100001_1", "1002"));
    a->Send(MonsterSpawn("100001", "100001_2"));
    ASSERT_TRUE(b->WaitFor("SpawnID").is_object());
    ASSERT_TRUE(b->WaitFor("SpawnID").is_object());
    a->Send({{"Close", 1}});
    // The leaving is announced under the member's id, and B is then named the new master, which is
    // what passes the monster to it.
    const Json gone = b->WaitFor("DisNetID");
    ASSERT_TRUE(gone.is_object());
    EXPECT_EQ(gone["DisNetID"], "100001");
    const Json master = b->WaitFor("Master");
    ASSERT_TRUE(master.is_object());
    EXPECT_EQ(master["Master"], "100002");
    // The monster is B's now: its moves pass; the player fighter of A is gone.
    RoomPeer& c = *b;
    c.Send({{"CI", 3}, {"ID", "100001_2"}, {"P", {"1.0", "1.0"}}, {"D", 0}});
    // A move of a fighter that left with its member, which must not bring it back.
    c.Send({{"CI", 3}, {"ID", "100001_1"}, {"P", {"1.0", "1.0"}}, {"D", 0}});
    c.Send({{"NewID", "100002"}});
    Settle();
    const auto replays = b->Take("SpawnID");
    // A replay would mean either that A's fighter still stands in the room or that the slime still
    // counts as another member's, since B's own objects are not replayed to it.
    EXPECT_TRUE(replays.empty()) << "B owns what is left";
}

} // namespace
} // namespace room_test
