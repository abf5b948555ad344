#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeGroupStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "guilds/GuildActivitySkillManager.h"
#include "guilds/data/GuildActivityQuestSkillData.h"
#include "guilds/data/GuildActivityQuestSkillStaticData.h"
#include "items/data/ItemStaticData.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ClientTest.h"

namespace {

using Game::GuildActivityQuestSkillData;
using Game::GuildActivitySkillManager;

// Skill A (every role, ATK_RATE 0.01 a level) and B (Fire, ATK_RATE 0.02 a level), and roles of three elements.
void LoadSkillTables() {
    Game::AttributeGroupStaticData::InitStaticData(
        "GroupID,AttributeName,AddupValue,AddupValue2\nG_A,ATK_RATE,0.01,\nG_B,ATK_RATE,0.02,\nG_C,ATTACK,3,\n", true);
    Game::GuildActivityQuestSkillStaticData::InitStaticData("ID,Element,AttributeGroupID,MaxLv,Icon,Info\n"
                                                            "A,0,G_A,5,,\nB,11,G_B,3,,\nC,13,G_C,3,,\n",
                                                            true);
    Game::GuildActivityQuestSkillLevelStaticData::InitStaticData("Level,Cost\n1,10\n2,20\n3,40\n4,80\n5,160\n", true);
    Game::CharacterStaticData::InitStaticData("ID,Element\nFIRE,11\nWATER,12\nTHUNDER,13\n", true);
}

struct BonusCase {
    const char* role;
    float atkRate;
    int attack;
};

class SkillBonusTest : public gc_test::ClientTest, public ::testing::WithParamInterface<BonusCase> {
protected:
    void SetUp() override { LoadSkillTables(); }
};

// A at 3 and B at 2 (an unlisted skill id and a level-0 skill among them): every role gets 3 x 0.01, a Fire role
// 2 x 0.02 more; a Thunder skill's integer attribute is its level times the row; an unknown role gets nothing.
TEST_P(SkillBonusTest, LevelsScaleTheRowsOfTheSkillsThatApplyToTheRole) {
    GuildActivityQuestSkillData skills;
    skills.SkillLv = {{"A", 3}, {"B", 2}, {"C", 2}, {"NO_SUCH_SKILL", 4}};
    const auto bonus = skills.AttributeStaticDataByRole(GetParam().role);
    ASSERT_NE(bonus, nullptr);
    EXPECT_NEAR(bonus->ATK_RATE, GetParam().atkRate, 1e-5);
    EXPECT_EQ(bonus->ATTACK, GetParam().attack);
}

INSTANTIATE_TEST_SUITE_P(Roles, SkillBonusTest,
                         ::testing::Values(BonusCase{"FIRE", 0.07f, 0}, BonusCase{"WATER", 0.03f, 0},
                                           BonusCase{"THUNDER", 0.03f, 6}, BonusCase{"NO_SUCH_ROLE", 0.0f, 0}));

// The levels come from the reply's "SkillLv" object; an absent skill is at level 0.
TEST(GuildActivitySkillRecord, LevelsReadFromTheSkillLvObject) {
    const auto record = Game::JsonSerializer::DeserializeFromString<GuildActivityQuestSkillData>(
        R"({"_id":"x","SkillLv":{"A":2,"B":5}})");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Level("A"), 2);
    EXPECT_EQ(record->Level("B"), 5);
    EXPECT_EQ(record->Level("Z"), 0);
}

// The skill requests against the development server, over the tables above; the known account owns no points
// until a test gives some.
class SkillRequestsTest : public gc_test::RequestsServerTest {
protected:
    void SetUp() override {
        RequestsServerTest::SetUp();
        LoadSkillTables();
    }
    GuildActivitySkillManager& Manager() { return *account->GuildActivitySkillManager; }
    std::shared_ptr<GuildActivityQuestSkillData> Add(const std::string& id) {
        return Await<std::shared_ptr<GuildActivityQuestSkillData>>([&](auto done) { Manager().AddSkill(id, done); });
    }
    std::shared_ptr<GuildActivityQuestSkillData> Held() { return account->AccountData->GuildActivityQuestSkillData; }
};

// The login reply carries the record, so an unforced query answers it without sending; a forced one asks.
TEST_F(SkillRequestsTest, UnforcedQueryAnswersTheHeldRecord) {
    const auto held = Held();
    ASSERT_NE(held, nullptr) << "the login reply carries the skill record";
    EXPECT_EQ(Await<std::shared_ptr<GuildActivityQuestSkillData>>([&](auto done) { Manager().QueryData(false, done); }),
              held);
    EXPECT_TRUE(SentTo(GuildActivitySkillManager::QueryDataRoute).empty());
    const auto fresh =
        Await<std::shared_ptr<GuildActivityQuestSkillData>>([&](auto done) { Manager().QueryData(true, done); });
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, held);
    EXPECT_EQ(Held(), fresh);
    EXPECT_EQ(SentTo(GuildActivitySkillManager::QueryDataRoute).size(), 1u);
}

// Levels bought one by one: each takes the new level's cost off the points on the server and, without another
// request, on the client; the levels of the reply replace the held record.
TEST_F(SkillRequestsTest, EachLevelTakesItsCostLocallyAsTheServerDoes) {
    const std::string uid = Give(Game::ItemStaticData::GuildContributionPoint, 100);
    ASSERT_FALSE(uid.empty());
    ASSERT_NE(Add("B"), nullptr);
    ASSERT_NE(Add("B"), nullptr);
    EXPECT_EQ(Manager().Points(), 70);
    ForgetSent();
    const auto third = Add("B");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Level("B"), 3);
    EXPECT_EQ(Held(), third);
    EXPECT_EQ(Manager().Points(), 30) << "level 3 costs 40";
    EXPECT_EQ(Sent().size(), 1u) << "the points are not asked for again";
    const auto server =
        Await<std::shared_ptr<GuildActivityQuestSkillData>>([&](auto done) { Manager().QueryData(true, done); });
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->Level("B"), 3);
}

// With one stack of points: C bought up to its highest level, then refused there; A's first level takes the last
// points exactly (the emptied entry leaves the bag); each refusal of the server (highest level, points short,
// unknown skill) changes neither the record nor the points.
TEST_F(SkillRequestsTest, RefusalsChangeNothing) {
    ASSERT_FALSE(Give(Game::ItemStaticData::GuildContributionPoint, 80).empty());
    for (int level = 0; level < 3; ++level)
        ASSERT_NE(Add("C"), nullptr) << level;
    EXPECT_EQ(Manager().Points(), 10);
    EXPECT_EQ(Add("C"), nullptr) << "C is at its highest level";
    EXPECT_EQ(Held()->Level("C"), 3);
    EXPECT_EQ(Manager().Points(), 10);

    ASSERT_NE(Add("A"), nullptr) << "points equal to the cost are enough";
    EXPECT_EQ(Manager().Points(), 0);
    EXPECT_EQ(Items().GetItemByID(Game::ItemStaticData::GuildContributionPoint), nullptr);
    const auto before = Held();
    EXPECT_EQ(Add("A"), nullptr) << "level 2 costs 20";
    EXPECT_EQ(Add("NO_SUCH_SKILL"), nullptr);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Held()->Level("A"), 1);
}

} // namespace
