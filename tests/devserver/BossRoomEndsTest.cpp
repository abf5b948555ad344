/*
 * Starts a devserver inside the test process, sends it end-of-fight reports and reads their effect
 * back through the world boss and guild boss queries. The login in SetUp has to come before the
 * first report, because a report carries the session that login left in the peer. Each test asks
 * the query for the boss's scene, reports damage there and once in scene "304" as a control, then
 * checks a fresh query rather than the report's own reply.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "DevServerFixture.h"
#include "devserver/DevStore.h"
#include "devserver/RoomServerHandler.h"

namespace {

using devserver::DevStore;
using devserver_test::DevServerFixture;

// A room's end-of-fight report of a race boss's scene: its damage counts for the day's world boss or the guild's
// boss, as the race queries then show.
class BossRoomEndsTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        // The server was already started while the fixture's members were built. A fatal failure
        // in SetUp keeps the test body from running.
        ASSERT_TRUE(started);
        ASSERT_TRUE(peer.Login(known).is_object());
    }
    // BattleRoom makes a new room on each call, so two reports in one scene count as two separate
    // fights. The session lookup throws for an account that has not logged in.
    Json RoomEnd(const std::string& scene, std::int64_t damage) {
        return peer.SendJson("RoomServerHandler.PVEEndGame", {{"AID", known},
                                                              {"Session", peer.sessions.at(known)},
                                                              {"RoomKey", gc_test::kRoomKey},
                                                              {"RoomID", BattleRoom(peer, scene, {known})},
                                                              {"Scene", scene},
                                                              {"Result", {{"Win", false}, {"BossDamage", damage}}}});
    }
    Json WorldBoss() { return peer.SendJson("WorldBossHandler.QueryWorldBossData", {{"AID", known}}); }
    Json OwnWorldRow() {
        const Json boss = WorldBoss();
        for (const auto& row : boss["Damages"])
            if (row.value("AID", "") == known) return row;
        // A null value stands for "no row yet", which the caller's is_object check turns into a
        // failure.
        return Json();
    }
    Json Race() { return peer.SendJson("GuildBossHandler.QueryGuildBossDatas", {{"AID", known}})["Data"]; }

    // These members depend on their order: the peer takes the server's address, so Start has to
    // run first. Destruction goes the other way, so the peer goes before the server.
    devserver::DevServer server{Options()};
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
    const std::string known = DevStore::KnownAccountID;
};

TEST_F(BossRoomEndsTest, AWorldBossFightAddsItsDamageInSixtyFourBitsToTheAccountsRow) {
    const std::string scene = WorldBoss()["Info"].value("Scene", "");
    ASSERT_FALSE(scene.empty());
    // This is 6 above the largest signed 32-bit value, 2,147,483,647, so a sum or maximum narrowed
    // to that type would not match.
    const std::int64_t big = 2'147'483'653LL; // past 32 bits
    RoomEnd(scene, big);
    RoomEnd(scene, 100);
    Json row = OwnWorldRow();
    ASSERT_TRUE(row.is_object());
    EXPECT_EQ(row["Damage"].get<std::int64_t>(), big + 100);
    // The second fight's 100 raises the sum to 2,147,483,753 but leaves the maximum at the first
    // fight's damage.
    EXPECT_EQ(row["MaxDamage"].get<std::int64_t>(), big);
    EXPECT_EQ(row["JoinCount"], 2);
    EXPECT_EQ(WorldBoss()["Info"]["Damage"].get<std::int64_t>(), big + 100) << "the boss's damage is the total";
    RoomEnd("304", 500);
    EXPECT_EQ(OwnWorldRow()["Damage"].get<std::int64_t>(), big + 100) << "another scene counts nothing";
}

TEST_F(BossRoomEndsTest, AGuildBossFightAddsItsDamageToTheGuildsBossAndTheAccountsRaceRow) {
    Json race = Race();
    ASSERT_TRUE(race.is_object()) << race.dump();
    const std::string scene = race["Info"].value("Scene", "");
    ASSERT_FALSE(scene.empty());
    RoomEnd(scene, 1000);
    RoomEnd(scene, 50);
    // Only the first two reports count: 1000 + 50 = 1050. Had this one counted too, the total
    // would be 1750.
    RoomEnd("304", 700);
    race = Race();
    EXPECT_EQ(race["Info"]["Damage"].get<std::int64_t>(), 1050);
    ASSERT_EQ(race["Damages"].size(), 1u) << race.dump();
    EXPECT_EQ(race["Damages"][0]["_id"], known);
    EXPECT_EQ(race["Damages"][0]["Damage"].get<std::int64_t>(), 1050);
    EXPECT_TRUE(race["EnemyDamages"].empty()) << "the rival's players have not fought";
}

} // namespace
