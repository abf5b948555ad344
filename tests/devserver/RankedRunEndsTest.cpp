/*
 * Drives one known account through stage ends and room reports on a live test server, and checks
 * how far the expedition and abyss records move. Expedition ends go in through the client's route,
 * and the record is then read back with a separate query. Abyss ends go in as a room's report, and
 * the record is read from the reply to that report. Within each test the steps build on one
 * another, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "devserver/DevStore.h"
#include "devserver/RoomServerHandler.h"

namespace {

using devserver::DevStore;
using devserver_test::DevServerFixture;

// The ends of stages that move a ranked mode's record on: an expedition stage's "StageHandler.EndGame" and an
// abyss room's end-of-fight report.
class RankedRunEndsTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_TRUE(started);
        ASSERT_TRUE(peer.Login(known).is_object());
    }
    Json Run() { return peer.SendJson("ExpeditionHandler.QueryData", {{"AID", known}})["Info"]; }
    // Returns the raw reply, since a refusal is plain text and not JSON. A null expedition leaves
    // the field out of the request altogether, as the sweeps below do.
    std::string End(const std::string& scene, int reward, Json expedition, bool mopUp = false) {
        Json data = {{"AID", known}, {"SceneData", {{"SceneID", scene}}}, {"GetReward", reward}, {"IsMopUp", mopUp}};
        if (!expedition.is_null()) data["Expedition"] = std::move(expedition);
        return peer.Send("StageHandler.EndGame", data);
    }
    Json RoomEnd(const std::string& scene, bool win) {
        return peer.SendJson("RoomServerHandler.PVEEndGame", {{"AID", known},
                                                              {"Session", peer.sessions.at(known)},
                                                              {"RoomKey", gc_test::kRoomKey},
                                                              {"RoomID", BattleRoom(peer, scene, {known})},
                                                              {"Scene", scene},
                                                              {"Result", {{"Win", win}, {"BossDamage", 0}}}});
    }

    devserver::DevServer server{Options()};
    // Members are initialised in declaration order, so the server has started before the peer
    // below asks for its address.
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
    const std::string known = DevStore::KnownAccountID;
};

TEST_F(RankedRunEndsTest, AnExpeditionEndKeepsTheBoundedDamageAndAWinMovesTheRunOn) {
    ASSERT_EQ(Run()["Level"], 0);
    // rfind(text, 0) == 0 is a prefix test. At level 0 the current stage is 1980, so 1981 is
    // refused.
    EXPECT_EQ(End("1981", 1, {{"PlayerHpMap", Json::object()}}).rfind("StageError_Stage no open", 0), 0u)
        << "only the current stage ends";
    const std::string won =
        End("1980", 1, {{"PlayerHpMap", {{"1001", 30}, {"1002", 500}, {"1003", -4}}}, {"EnemyHpMap", {{"x", 100}}}});
    ASSERT_EQ(won.find("Error"), std::string::npos) << won;
    Json run = Run();
    EXPECT_EQ(run["Level"], 1);
    // Reported health is held within 0 to 100: 30 stays, 500 becomes 100 and -4 becomes 0.
    EXPECT_EQ(run["PlayerHpMap"], (Json{{"1001", 30}, {"1002", 100}, {"1003", 0}}));
    EXPECT_TRUE(run["EnemyHpMap"].empty()) << "the next stage's opponents start unhurt";

    // A lost attempt keeps the opponents' damage and stays on the stage.
    ASSERT_EQ(End("1981", 0, {{"PlayerHpMap", {{"1001", 100}}}, {"EnemyHpMap", {{"1002", 40}}}}).find("Error"),
              std::string::npos);
    run = Run();
    EXPECT_EQ(run["Level"], 1);
    EXPECT_EQ(run["EnemyHpMap"], (Json{{"1002", 40}}));

    // A won stage is swept without stars or a sweep item; one not won yet is not.
    EXPECT_EQ(End("1980", 1, nullptr, true).find("Error"), std::string::npos);
    // At level 1 stage 1981 is the current one and not yet won, so its sweep is refused while
    // 1980's passes.
    EXPECT_EQ(End("1981", 1, nullptr, true).rfind("StageError_Stage no open", 0), 0u);
    EXPECT_EQ(Run()["Level"], 1) << "a sweep moves nothing";
}

TEST_F(RankedRunEndsTest, AnAbyssRoomsWonEndPassesTheNextSceneAndAnswersTheRecord) {
    ASSERT_TRUE(peer.SendJson("AbyssHandler.QueryAbyssData", {{"AID", known}}).is_object());
    Json reply = RoomEnd("1701", true);
    ASSERT_TRUE(reply.contains("Abyss")) << reply.dump();
    EXPECT_EQ(reply["Abyss"]["LastSceneLv"], -1) << "a scene other than the next one passes nothing";
    reply = RoomEnd("1700", false);
    EXPECT_EQ(reply["Abyss"]["LastSceneLv"], -1);
    reply = RoomEnd("1700", true);
    // LastSceneLv is -1 until a scene is passed; winning 1700 makes it 0. The earlier win of 1701
    // and the loss of 1700 both left it at -1.
    EXPECT_EQ(reply["Abyss"]["LastSceneLv"], 0);
    EXPECT_TRUE(reply.contains("Scenes")) << "the end-of-stage reply stays";
    // A scene of another mode carries no abyss record.
    EXPECT_FALSE(RoomEnd("306", true).contains("Abyss"));
}

} // namespace
