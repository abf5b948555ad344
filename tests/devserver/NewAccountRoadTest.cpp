#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DevServerFixture.h"

namespace {

using devserver_test::DevServerFixture;

// What the server gives a new account for its first stages, and how a won stage opens the next ones: scene 2 of
// the built-in tables is followed by scenes 6 and 15.
class NewAccountRoadTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_TRUE(started);
        const Json login = peer.Login("");
        ASSERT_TRUE(login.is_object() && login.contains("AID")) << login.dump();
        aid = login["AID"].get<std::string>();
        first = login;
    }
    Json EndGame(const std::string& scene, const std::string& stars) {
        return peer.SendJson("StageHandler.EndGame", {{"AID", aid},
                                                      {"SceneData", {{"SceneID", scene}, {"StarString", stars}}},
                                                      {"IsMopUp", 0},
                                                      {"GetReward", 1}});
    }
    std::set<std::string> SceneIds(const Json& scenes) {
        std::set<std::string> ids;
        for (const auto& scene : scenes)
            ids.insert(scene["SceneID"].get<std::string>());
        return ids;
    }

    devserver::DevServer server{Options()};
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
    std::string aid;
    Json first;
};

TEST_F(NewAccountRoadTest, ANewAccountStartsWithTheFirstStartingRoleInItsFirstTeamWithItsSkills) {
    // PUBLIC_VARIABLE "StartRole" is 1001-1002-1003: the first of them.
    ASSERT_TRUE(first["RoleMap"].is_object()) << first.dump();
    EXPECT_EQ(first["RoleMap"].size(), 1u) << first["RoleMap"].dump();
    EXPECT_TRUE(first["RoleMap"].contains("1001")) << first["RoleMap"].dump();
    EXPECT_EQ(first["Team"]["TeamMap"]["0"][0], "1001") << first["Team"].dump();
    const Json& skills = first["Skills"]["SkillMap"]["1001"];
    ASSERT_TRUE(skills.is_array()) << first["Skills"].dump();
    std::set<std::string> genres;
    for (const auto& skill : skills) {
        genres.insert(skill["Genre"].get<std::string>());
        EXPECT_EQ(skill["Level"], 1) << skill.dump();
    }
    EXPECT_EQ(genres, (std::set<std::string>{"SK1001_A", "SK1001_B"}));
    // An account that logs in again is given nothing more.
    EXPECT_EQ(peer.Login(aid)["RoleMap"].size(), 1u);
}

struct StageEndCase {
    const char* name;
    const char* stars;
    bool opensNext;
};

class StageOpeningTest : public NewAccountRoadTest, public ::testing::WithParamInterface<StageEndCase> {};

TEST_P(StageOpeningTest, AWonStageOpensTheStageAfterItAndALostOneDoesNot) {
    const Json reply = EndGame("2", GetParam().stars);
    ASSERT_TRUE(reply.is_object()) << reply.dump();
    const std::set<std::string> expected =
        GetParam().opensNext ? std::set<std::string>{"2", "6", "15"} : std::set<std::string>{"2"};
    EXPECT_EQ(SceneIds(reply["Scenes"]), expected) << reply.dump();
    const Json again = peer.Login(aid);
    std::set<std::string> held = SceneIds(again["Scenes"]);
    EXPECT_EQ(held.count("6"), GetParam().opensNext ? 1u : 0u) << again["Scenes"].dump();
    // A second win does not open it twice.
    EndGame("2", GetParam().stars);
    std::size_t sixes = 0;
    const Json last = peer.Login(aid);
    for (const auto& scene : last["Scenes"])
        sixes += scene["SceneID"] == "6" ? 1 : 0;
    EXPECT_EQ(sixes, GetParam().opensNext ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(, StageOpeningTest,
                         ::testing::Values(StageEndCase{"OneStar", "100", true},
                                           StageEndCase{"ThreeStars", "111", true},
                                           StageEndCase{"NoStar", "000", false},
                                           // One character per star condition: scene 2 has six.
                                           StageEndCase{"SixConditions", "110111", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NewAccountRoadTest, ASixConditionStarStringIsKept) {
    EndGame("2", "110111");
    const Json login = peer.Login(aid);
    for (const auto& scene : login["Scenes"]) {
        if (scene["SceneID"] == "2") {
            EXPECT_EQ(scene["StarString"], "110111");
        }
    }
}

// The demo's companion: the login after the first win of scene 2 brings the second starting role into the first
// team's first helper slot, once, and only to an account that holds its first role alone.
TEST_F(NewAccountRoadTest, TheLoginAfterTheFirstWinOfSceneTwoBringsTheCompanionIntoTheHelperSlot) {
    EndGame("2", "000");
    EXPECT_EQ(peer.Login(aid)["RoleMap"].size(), 1u) << "a lost stage brings no companion";
    EndGame("2", "111111");
    const Json after = peer.Login(aid);
    ASSERT_EQ(after["RoleMap"].size(), 2u) << after["RoleMap"].dump();
    EXPECT_TRUE(after["RoleMap"].contains("1002"));
    EXPECT_EQ(after["Team"]["TeamMap"]["0"], Json::array({"1001", "", "1002", "", "", ""})) << after["Team"].dump();
    EXPECT_EQ(after["Skills"]["SkillMap"]["1002"].size(), 2u) << after["Skills"].dump();
    // The player moves it out of the team: later logins do not put it back.
    peer.SendJson("RoleHandler.SaveTeam",
                  {{"AID", aid}, {"NowSelect", 0}, {"TeamMember", {"1001", "", "", "", "", ""}}});
    const Json later = peer.Login(aid);
    EXPECT_EQ(later["RoleMap"].size(), 2u);
    EXPECT_EQ(later["Team"]["TeamMap"]["0"][2], "") << later["Team"].dump();
}

} // namespace
