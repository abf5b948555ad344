#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "DevServerFixture.h"
#include "devserver/DevStore.h"
#include "devserver/StageHandler.h"
#include "items/data/DropMainStaticData.h"

namespace {

using devserver::DevStore;
using devserver::StageHandler;
using devserver_test::DevServerFixture;

// The stage routes that pay, against what the account has really played. Of chapter 1 the built-in tables have
// the normal stages 2 and 6 (their stars count for the chapter's normal star rewards: 3 for step 1, 6 for step
// 2), the elite stage 7 and the story scenes 3 and 4; the known account holds 2 stars of stage 6 and 1 of stage 7.
class StageClaimsTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_TRUE(started);
        ASSERT_TRUE(peer.Login(DevStore::KnownAccountID).is_object());
    }
    std::string Claim(const std::string& aid, const std::string& classId, int type, int step) {
        return peer.Send("StageHandler.ClassStarReward",
                         {{"AID", aid}, {"ClassID", classId}, {"Type", type}, {"Step", step}});
    }
    std::string EndStory(const std::string& aid, const std::string& sceneId) {
        return peer.Send("StageHandler.EndStory", {{"AID", aid}, {"SceneID", sceneId}, {"IsSkip", 0}});
    }
    int Money(const std::string& aid) {
        return MoneyOf(peer.SendJson("AccountHandler.GMAddMoney", {{"AID", aid}, {"Money", 0}}));
    }
    // The account's scene records as its next login reply carries them.
    Json Scenes(const std::string& aid) { return peer.Login(aid)["Scenes"]; }

    devserver::DevServer server{Options()};
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
    const std::string known = DevStore::KnownAccountID;
};

struct RefusedClaim {
    const char* name;
    const char* classId;
    int type;
    int step;
    const char* answer;
};

class RefusedClaimTest : public StageClaimsTest, public ::testing::WithParamInterface<RefusedClaim> {};

TEST_P(RefusedClaimTest, PaysNothing) {
    const int before = Money(known);
    EXPECT_EQ(Claim(known, GetParam().classId, GetParam().type, GetParam().step), GetParam().answer);
    EXPECT_EQ(Money(known), before);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, RefusedClaimTest,
    ::testing::Values(RefusedClaim{"StarsShortOfTheStep", "1", 1, 1, "StageError_Star not enough"},
                      RefusedClaim{"EliteStarsShort", "1", 2, 1, "StageError_Star not enough"},
                      RefusedClaim{"MadeUpChapter", "no-such-chapter", 1, 1, "StageError_StaticData not found"},
                      RefusedClaim{"KindWithoutARow", "1", 3, 1, "StageError_StaticData not found"},
                      RefusedClaim{"StepWithoutStars", "1", 2, 2, "StageError_StaticData not found"},
                      RefusedClaim{"StepBeyondTheThird", "1", 1, 4, "StageError_StaticData not found"},
                      RefusedClaim{"StepZero", "1", 1, 0, "StageError_StaticData not found"}),
    [](const auto& c) { return std::string(c.param.name); });

// 50 claims of made-up chapters, kinds and steps from an account without a star: nothing paid.
TEST_F(StageClaimsTest, MadeUpStepsPayNothing) {
    const std::string aid = peer.Login("")["AID"];
    ASSERT_EQ(peer.Send("AccountHandler.GMAddMoney", {{"AID", aid}}), "NoRight_GM commands need a GM account");
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(Claim(aid, "chapter-" + std::to_string(i), i % 3, i % 5).rfind("{", 0), 0u);
    EXPECT_EQ(peer.Login(aid)["Info"]["Money"], 1000);
}

TEST_F(StageClaimsTest, AStepIsPaidOnceItsStarsAreHeld) {
    const Json won = peer.SendJson("StageHandler.EndGame",
                                   {{"AID", known}, {"SceneData", {{"SceneID", "2"}, {"StarString", "111"}}}});
    ASSERT_TRUE(won.is_object());
    const int before = Money(known);
    const Json paid = Json::parse(Claim(known, "1", 1, 1), nullptr, false);
    ASSERT_TRUE(paid.is_object());
    EXPECT_EQ(paid["Items"][0]["Count"], StageHandler::ClassStarMoney);
    EXPECT_EQ(Money(known), before + StageHandler::ClassStarMoney);
    EXPECT_EQ(Claim(known, "1", 1, 1), "StageError_Reward has been get");
    // A story kind is the chapter's normal row: the same step, not a second one.
    EXPECT_EQ(Claim(known, "1", 4, 1), "StageError_Reward has been get");
    EXPECT_EQ(Claim(known, "1", 1, 2), "StageError_Star not enough"); // 5 stars of 6
    EXPECT_EQ(Money(known), before + StageHandler::ClassStarMoney);
}

TEST_F(StageClaimsTest, AStoryPaysOnceAndJunkScenesAreNotKept) {
    const std::size_t held = Scenes(known).size();
    const int before = Money(known);
    for (const char* junk : {"no-such-scene", "2", "7", "../1", "99999"})
        EXPECT_EQ(EndStory(known, junk), "StageError_StaticData not found") << junk;
    EXPECT_EQ(Scenes(known).size(), held);
    EXPECT_EQ(Money(known), before);

    const Json first = Json::parse(EndStory(known, "3"), nullptr, false);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["FirstPassItemList"][0]["Count"], StageHandler::FirstStoryMoney);
    EXPECT_EQ(Money(known), before + StageHandler::FirstStoryMoney);
    EXPECT_EQ(EndStory(known, "3"), "StageError_Reward has been get");
    EXPECT_EQ(Money(known), before + StageHandler::FirstStoryMoney);
    EXPECT_EQ(Scenes(known).size(), held + 1);
}

// A story record opened by a GM command without being seen is marked seen by its end, without the first-pass pay.
TEST_F(StageClaimsTest, AStoryOpenedUnseenIsMarkedSeenWithoutPay) {
    ASSERT_TRUE(peer.SendJson("GMHandler.GmOpenAllScene", {{"AID", known}}).is_object());
    const int before = Money(known);
    const Json seen = Json::parse(EndStory(known, "4"), nullptr, false);
    ASSERT_TRUE(seen.is_object());
    EXPECT_TRUE(seen["FirstPassItemList"].empty());
    EXPECT_EQ(seen["Scenes"][0]["StarString"], "111");
    EXPECT_EQ(Money(known), before);
}

// The drop table with extra rows for the test's life, the built-in one again after it.
class DropRows {
public:
    explicit DropRows(const std::string& rows) {
        std::ifstream in(devserver_test::Resources() + "/StaticData/DropMain.txt");
        std::stringstream text;
        text << in.rdbuf();
        shipped_ = text.str();
        if (!shipped_.empty() && shipped_.back() != '\n') shipped_ += '\n';
        Game::DropMainStaticData::InitStaticData(shipped_ + rows, true);
    }
    ~DropRows() { Game::DropMainStaticData::InitStaticData(shipped_, true); }
    DropRows(const DropRows&) = delete;
    DropRows& operator=(const DropRows&) = delete;

private:
    std::string shipped_;
};

struct ExpCase {
    const char* name;
    const char* rows; // added to the drop table
    int exp;          // account experience paid
    int level;        // the account's level and experience after it (it starts at level 5 with none)
    int carried;
    int energy; // 60 at first; each new level gives 5
};

class StageExpTest : public StageClaimsTest, public ::testing::WithParamInterface<ExpCase> {};

// Stage 2's drop ("DROP_STAGE_1") has no rows in the built-in tables; where its rows hold account experience
// (item "12"), a rewarded end pays it by the level table: 600 from level 5 to 6, 700 from 6 to 7.
TEST_P(StageExpTest, ARewardedEndPaysTheAccountExperienceOfTheScenesDrop) {
    const DropRows rows(GetParam().rows);
    const Json won = peer.SendJson("StageHandler.EndGame",
                                   {{"AID", known}, {"SceneData", {{"SceneID", "2"}, {"StarString", "111"}}}});
    ASSERT_TRUE(won.is_object());
    int paid = 0;
    for (const auto& line : won["ItemList"])
        if (line["_StaticID"] == "12") paid += line["Count"].get<int>();
    EXPECT_EQ(paid, GetParam().exp);
    for (const Json& info : {won["AccountInfo"], peer.Login(known)["Info"]}) {
        EXPECT_EQ(info["Level"], GetParam().level);
        EXPECT_EQ(info["Exp"], GetParam().carried);
        EXPECT_EQ(info["Energy"], GetParam().energy);
    }
    // Without the reward asked for, nothing is paid.
    const Json unrewarded =
        peer.SendJson("StageHandler.EndGame",
                      {{"AID", known}, {"SceneData", {{"SceneID", "2"}, {"StarString", "111"}}}, {"GetReward", 0}});
    ASSERT_TRUE(unrewarded.is_object());
    EXPECT_TRUE(unrewarded["ItemList"].empty());
    EXPECT_EQ(unrewarded["AccountInfo"]["Exp"], GetParam().carried);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, StageExpTest,
    ::testing::Values(ExpCase{"TheBuiltInTables", "", 0, 5, 0, 60},
                      ExpCase{"PartOfALevel", "DROP_STAGE_1,Item,12,1,1,450,450\n", 450, 5, 450, 60},
                      ExpCase{"TwoLevels", "DROP_STAGE_1,Item,12,1,1,1350,1350\n", 1350, 7, 50, 70},
                      ExpCase{"OtherItemsOnly", "DROP_STAGE_1,Item,7001,1,1,2,2\n", 0, 5, 0, 60}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
