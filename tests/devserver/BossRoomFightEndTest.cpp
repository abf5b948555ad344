#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "content/PublicVariableStaticData.h"
#include "devserver/DevStore.h"
#include "devserver/PVEHandler.h"
#include "devserver/RoomServerHandler.h"

namespace {

using devserver::DevStore;
using devserver::PVEHandler;
using devserver_test::DevServerFixture;

// A co-operative boss room's fights as the room server reports them: each member's damage lowers the room's boss,
// the members who fought are its joins, and a boss brought down ends the room.
class BossRoomFightEndTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_TRUE(started);
        ASSERT_TRUE(peer.Login(known).is_object());
    }
    Json Create(const std::string& scene) {
        return peer.SendJson("PVEHandler.CreatePVERoom", {{"AID", known}, {"SceneID", scene}});
    }
    Json Room(const std::string& id) { return peer.SendJson("PVEHandler.QueryPVERoom", {{"AID", known}, {"_id", id}}); }
    bool Listed(const std::string& id) {
        const Json list = peer.SendJson("PVEHandler.QueryPVERoomList", {{"AID", known}});
        for (const auto& room : list["theInfoList"])
            if (room["_id"] == id) return true;
        return false;
    }
    // One member's end of a fight, as the room server sends it.
    Json FightEnd(const std::string& aid, const std::string& scene, const std::string& room, long long damage) {
        return peer.SendJson("RoomServerHandler.PVEEndGame", {{"AID", aid},
                                                              {"Session", peer.sessions.at(aid)},
                                                              {"RoomKey", gc_test::kRoomKey},
                                                              {"RoomID", BattleRoom(peer, scene, {aid})},
                                                              {"Scene", scene},
                                                              {"BossID", room},
                                                              {"Result", {{"Win", false}, {"BossDamage", damage}}}});
    }

    devserver::DevServer server{Options()};
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
    const std::string known = DevStore::KnownAccountID;
};

TEST_F(BossRoomFightEndTest, DamageLowersTheBossEachFighterJoinsOnceAndAKillEndsTheRoom) {
    const Json created = Create("304");
    ASSERT_TRUE(created.contains("_id")) << created.dump();
    const std::string id = created["_id"];
    ASSERT_EQ(created["NowHP"], PVEHandler::BossRoomHP);

    ASSERT_TRUE(FightEnd(known, "304", id, 30000).is_object());
    ASSERT_TRUE(FightEnd(known, "304", id, 20000).is_object());
    Json room = Room(id);
    EXPECT_EQ(room["NowHP"], PVEHandler::BossRoomHP - 50000);
    EXPECT_EQ(room["JoinPeople"], 1) << "a member who fights again is one join";

    // Ends that do not belong to the room change nothing of it: another scene, another room, a negative damage.
    FightEnd(known, "305", id, 1000);
    FightEnd(known, "304", "pve-unknown", 1000);
    FightEnd(known, "304", id, -1000);
    room = Room(id);
    EXPECT_EQ(room["NowHP"], PVEHandler::BossRoomHP - 50000);
    EXPECT_TRUE(Listed(id));

    // More damage than the boss has left: down to 0, the room is over and leaves the list; later ends count nothing.
    ASSERT_TRUE(FightEnd(known, "304", id, 10 * PVEHandler::BossRoomHP).is_object());
    room = Room(id);
    EXPECT_EQ(room["NowHP"], 0);
    EXPECT_EQ(room["IsOpen"], 0) << "the room is over";
    EXPECT_FALSE(Listed(id));
    const Json ranks = peer.SendJson("PVEHandler.QueryTopThreeScore", {{"AID", known}, {"RoomID", id}})["Ranks"];
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0]["Damage"], PVEHandler::BossRoomHP) << "the damage counted stops at the boss's HP";
}

TEST_F(BossRoomFightEndTest, APlayerPastTheRoomsLimitIsNotCountedButOneWhoFoughtFightsOn) {
    const int joinMax = Game::PublicVariableStaticData::PVEJoinMax();
    ASSERT_GE(joinMax, 1);
    const std::string id = Create("304")["_id"];
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(FightEnd(known, "304", id, 100).is_object());
    for (int i = 1; i < joinMax; ++i) {
        const std::string aid = peer.Login("")["AID"];
        ASSERT_TRUE(FightEnd(aid, "304", id, 100).is_object());
    }
    ASSERT_EQ(Room(id)["JoinPeople"], joinMax);
    const std::string late = peer.Login("")["AID"];
    FightEnd(late, "304", id, 100);
    Json room = Room(id);
    EXPECT_EQ(room["JoinPeople"], joinMax) << "the room is full";
    EXPECT_EQ(room["NowHP"], PVEHandler::BossRoomHP - 100LL * joinMax);
    FightEnd(known, "304", id, 100);
    EXPECT_EQ(Room(id)["NowHP"], PVEHandler::BossRoomHP - 100LL * (joinMax + 1)) << "a member fights again";
}

} // namespace
