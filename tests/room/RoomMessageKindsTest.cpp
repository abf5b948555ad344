// The server's own message kinds met with bad values or unknown keys, in the lobby and in the battle: each is left
// (logged, or dropped by the relay), reaches no other member, and the link and the room go on as before.
#include "RoomTestSupport.h"

namespace room_test {
namespace room_message_kinds {
namespace {

constexpr const char* kA = "100001";
constexpr const char* kB = "100002";

struct BadMessage {
    Json message;
    const char* key; // what the other member must not hear of it
};

// Two members (A the master, B) in a room of the co-operative scene.
class RoomMessageKinds : public TwoMemberRoomTest {
protected:
    void SetUp() override {
        TwoMemberRoomTest::SetUp();
        OpenRoom(kA, kB, kCoopScene);
        Settle();
        a->received.clear();
        b->received.clear();
    }
    // Each message from `from`: the other hears nothing of it, and `from` still has its link.
    void SendEach(RoomPeer& from, RoomPeer& other, const std::vector<BadMessage>& cases) {
        int serial = 0;
        for (const BadMessage& bad : cases) {
            SCOPED_TRACE(bad.message.dump());
            from.Send(bad.message);
            from.Send({{"Ping", ++serial}});
            const Json pong = from.WaitFor("Ping");
            ASSERT_TRUE(pong.is_object()) << "the link is still served";
            EXPECT_EQ(pong["Ping"], serial);
            Settle(30);
            EXPECT_TRUE(other.Take(bad.key).empty());
            from.received.clear();
        }
        EXPECT_TRUE(from.Connected());
        EXPECT_TRUE(other.Connected());
    }
};

TEST_F(RoomMessageKinds, BadValuesAndUnknownKindsInTheLobbyAreLeftAndTheLobbyGoesOn) {
    const std::vector<BadMessage> cases{
        {{{"Roles", 5}}, "Roles"},
        {{{"Roles",
           Json::array({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"})}},
         "Roles"},
        {{{"CanStartR", Json::array({1})}}, "CanStartR"}, // no start is asked yet
        {{{"AutoMatch", nullptr}}, "AutoMatch"},          // not the master's
        {{{"StartR", "LD_S1_1"}}, "AskStartR"},           // not the master's
        {{{"LLoaded", 1}}, "LLoaded"},                    // no fight yet
        {{{"GOver", "x"}}, "GOver"},
        {{{"NoSuchKind", {{"deep", Json::array({1, 2})}}}}, "NoSuchKind"},
    };
    SendEach(*b, *a, cases);
    // The lobby still works for both.
    b->Send({{"IsReady", 1}});
    const Json ready = a->WaitFor("Data");
    ASSERT_TRUE(ready.is_object());
    EXPECT_EQ(ready["Data"]["AID"], kB);
    StartFight(kCoopDesign);
}

TEST_F(RoomMessageKinds, BadValuesAndUnknownKindsInTheBattleAreLeftAndTheBattleGoesOn) {
    StartFight(kCoopDesign);
    const std::vector<BadMessage> cases{
        {{{"GReady", nullptr}}, "GReady"}, // the king fights' key, in a co-operative room
        {{{"GOver", Json::array()}}, "GOver"},  {{{"Roles", Json::array({"1"})}}, "Roles"}, // a lobby kind
        {{{"CreateR", kCoopScene}}, "CreateR"},                                             // already in a room
        {{{"NoSuchKind", 1}}, "NoSuchKind"},    {{{"StartR", kCoopDesign}}, "StartR"},
    };
    SendEach(*a, *b, cases);
    a->Send(FighterSpawn(kA, std::string(kA) + "_1", false));
    const Json spawn = b->WaitFor("SpawnID");
    ASSERT_TRUE(spawn.is_object()) << "the relay still carries the battle";
    b->Send({{"LLoaded", 1}});
    a->Send({{"LLoaded", 1}});
    ASSERT_TRUE(a->WaitFor("PVEStart").is_object()) << "and the fight still starts";
}

} // namespace
} // namespace room_message_kinds
} // namespace room_test
