// What the game server pays for the end of a room's fight: only a room the room server's reports hold in battle
// with the member, of its scene, once per member and room, with a boss damage no larger than the scene's boss; and
// what it tells the room server of a member it checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "DevServerFixture.h"
#include "challenges/data/WorldBossInfo.h"
#include "devserver/DevStore.h"
#include "devserver/StageHandler.h"

namespace {

using devserver::DevStore;
using devserver_test::DevServerFixture;

class RoomEndPaymentTest : public DevServerFixture {
protected:
    // The login must come first: the helpers below look up the account's session with at(), which
    // needs an entry for it.
    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_TRUE(started);
        ASSERT_TRUE(peer.Login(known).is_object());
    }
    // The room server's end of a won co-operative fight of the account in the room.
    std::string WonEnd(const std::string& roomId, const std::string& scene = "304", std::int64_t damage = 0) {
        // The reply stays raw text, because a refused end answers with a "RoomError_" line that is
        // not JSON.
        return peer.Send("RoomServerHandler.PVEEndGame", {{"AID", known},
                                                          {"Session", peer.sessions.at(known)},
                                                          {"RoomKey", gc_test::kRoomKey},
                                                          {"RoomID", roomId},
                                                          {"Scene", scene},
                                                          {"Result", {{"Win", true}, {"BossDamage", damage}}}});
    }
    // The reported scene is fixed at 304, which is also WonEnd's default, so a test gets a scene
    // mismatch by passing another scene to WonEnd. Members are listed as real players, not AI.
    void Report(const std::string& roomId, const std::string& phase, const std::vector<std::string>& members,
                bool removed = false) {
        Json listed = Json::array();
        for (const std::string& aid : members)
            listed.push_back({{"AID", aid}, {"IsAI", false}});
        peer.SendJson("RoomServerHandler.RoomReport",
                      {{"Room", {{"ID", roomId}, {"SceneID", "304"}, {"Phase", phase}, {"Members", listed}}},
                       {"Removed", removed},
                       {"ExpirySeconds", 600},
                       {"RoomKey", gc_test::kRoomKey}});
    }
    // Reads the balance from a new login reply, so it shows what the server holds after the end
    // and not what the end's own reply claims.
    int Money() { return MoneyOf(peer.Login(known)); }

    devserver::DevServer server{Options()};
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
    const std::string known = DevStore::KnownAccountID;
};

TEST_F(RoomEndPaymentTest, AnEndIsPaidOnlyForARoomReportedInBattleWithTheMemberOncePerRoom) {
    Report("lobby", "Lobby", {known});
    Report("others", "Battle", {"100777"});
    Report("gone", "Battle", {known});
    Report("gone", "Battle", {known}, true);
    // The later report replaces the earlier one: the room is back in its lobby with someone else
    // in it, so the member's earlier battle under this id no longer counts.
    Report("reused", "Battle", {known});
    Report("reused", "Lobby", {"100777"}); // the room server made a new room under the id
    // The first field only labels the failure message; the other two are what WonEnd sends.
    struct Case {
        const char* what;
        std::string room;
        const char* scene;
    };
    for (const Case& c :
         {Case{"no room", "", "304"}, Case{"a room no report names", "r-none", "304"},
          Case{"a room still in its lobby", "lobby", "304"}, Case{"a battle without the member", "others", "304"},
          Case{"a removed room", "gone", "304"}, Case{"a reused id", "reused", "304"}}) {
        const std::string reply = WonEnd(c.room, c.scene);
        EXPECT_EQ(reply.rfind("RoomError_", 0), 0u) << c.what << ": " << reply;
    }
    // Taken after the refused ends, so the comparisons below measure the "fought" room alone.
    const int before = Money();
    Report("fought", "Battle", {known, "100777"});
    // Unlike the "reused" room, the phase stays Battle here, so a member seen in an earlier report
    // of the fight keeps the right to its end.
    Report("fought", "Battle", {"100777"}); // the member left during the battle: still its fight
    // This refusal must not use up the room's one payment: the end with the right scene just below
    // is still paid.
    EXPECT_EQ(WonEnd("fought", "305").rfind("RoomError_", 0), 0u) << "another scene than the room's";
    // With exceptions turned off, parsing a refusal text gives a discarded value, which the
    // is_object check then catches.
    const Json paid = Json::parse(WonEnd("fought"), nullptr, false);
    ASSERT_TRUE(paid.is_object());
    EXPECT_EQ(Money(), before + devserver::StageHandler::EndGameMoney);
    const std::string again = WonEnd("fought");
    EXPECT_EQ(again.rfind("RoomError_", 0), 0u) << "the same member's end of the same room: " << again;
    EXPECT_EQ(Money(), before + devserver::StageHandler::EndGameMoney) << "paid once";
}

TEST_F(RoomEndPaymentTest, ABossDamagePastTheScenesBossCountsAsTheBoss) {
    const Json boss = peer.SendJson("WorldBossHandler.QueryWorldBossData", {{"AID", known}});
    // The scene is taken from the server's own answer, so the test follows whichever boss is
    // current.
    const std::string scene = boss["Info"].value("Scene", "");
    ASSERT_FALSE(scene.empty());
    // Far beyond the range of a 32-bit integer, so the damage has to travel as 64 bits and is then
    // cut to the boss's full health.
    const std::int64_t huge = 1'000'000'000'000'000;
    ASSERT_TRUE(Json::parse(WonEnd(BattleRoom(peer, scene, {known}), scene, huge), nullptr, false).is_object());
    const Json after = peer.SendJson("WorldBossHandler.QueryWorldBossData", {{"AID", known}});
    ASSERT_EQ(after["Damages"].size(), 1u) << after.dump();
    EXPECT_EQ(after["Damages"][0]["Damage"].get<std::int64_t>(), Game::WorldBossInfo().BossMaxHP());
}

TEST_F(RoomEndPaymentTest, TheMemberCheckAnswersTheRolesTheGameServerKnowsAndTheHpItemsHeld) {
    // Asks the server anew at each call, so the second use sees the items added in between.
    const auto check = [&] {
        return peer.SendJson("RoomServerHandler.CheckMember",
                             {{"AID", known}, {"Session", peer.sessions.at(known)}, {"RoomKey", gc_test::kRoomKey}});
    };
    Json answer = check();
    ASSERT_TRUE(answer.is_object());
    ASSERT_EQ(answer["Roles"].size(), 1u) << answer.dump();
    const Json& role = answer["Roles"][0];
    EXPECT_EQ(role["StaticID"], "1002");
    EXPECT_GE(role["Level"].get<int>(), 1);
    EXPECT_GT(role["FightValue"].get<int>(), 0);
    // The account holds a single role, so its total fight value equals that role's.
    EXPECT_EQ(answer["FightValue"], role["FightValue"]);
    EXPECT_EQ(answer["HPItems"], 0);
    ASSERT_TRUE(peer.SendJson("GMHandler.AddItem", {{"AID", known}, {"ItemID", "54"}, {"Count", 3}}).is_object());
    // The count follows the bag: 0 at first, then 3 once three of item 54 are added.
    EXPECT_EQ(check()["HPItems"], 3);
    // The room key is the right one here, so the wrong session alone causes the refusal.
    EXPECT_EQ(peer.Send("RoomServerHandler.CheckMember",
                        {{"AID", known}, {"Session", "stolen"}, {"RoomKey", gc_test::kRoomKey}})
                  .rfind("SessionError_", 0),
              0u);
}

} // namespace
