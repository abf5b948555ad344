#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "content/PublicVariableStaticData.h"
#include "core/VersionControlManager.h"
#include "devserver/DevStore.h"
#include "guilds/GuildManager.h"
#include "guilds/GuildQuestManager.h"

namespace {

using devserver::DevStore;
using devserver_test::DevServerFixture;
using Game::GuildManager;

// The guild routes as a peer meets them. The known account (a GM, 300 free premium currency) is a plain member of
// the seeded open guild "G1"; "G2" takes requests only; a new account is in no guild.
class GuildRoutesTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_TRUE(started);
        ASSERT_TRUE(peer.Login(known).is_object());
    }
    std::string Send(const std::string& route, const std::string& aid, Json data = Json::object()) {
        data["AID"] = aid;
        return peer.Send(route, data);
    }
    Json SendJson(const std::string& route, const std::string& aid, Json data = Json::object()) {
        return Json::parse(Send(route, aid, std::move(data)), nullptr, false);
    }
    static std::string ErrorOf(const char* id) { return std::string(id) + "_"; }
    // A reply as a record: the server's clock ("Utc") that every reply carries left out.
    Json Record(const std::string& route, const std::string& aid) {
        Json reply = SendJson(route, aid);
        if (reply.is_object()) reply.erase("Utc");
        return reply;
    }
    Json Info(const std::string& aid) { return peer.Login(aid)["Info"]; }
    int Gold(const std::string& aid) { return Info(aid)["FreeGold"].get<int>() + Info(aid)["RealGold"].get<int>(); }
    void GiveGold(int gold) { ASSERT_TRUE(SendJson("AccountHandler.GMAddMoney", known, {{"Gold", gold}}).is_object()); }
    // The known account out of "G1" and the leader of a new guild of the name, joined at once (AutoAllow).
    Json Found(const std::string& name) {
        EXPECT_TRUE(SendJson(GuildManager::LeaveGuildRoute, known).is_object());
        GiveGold(Game::PublicVariableStaticData::CreateGuildGold());
        return SendJson(GuildManager::CreateRoute, known, {{"GuildName", name}, {"ExamineType", 1}});
    }

    devserver::DevServer server{Options()};
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
    const std::string known = DevStore::KnownAccountID;
};

TEST_F(GuildRoutesTest, TheGuildListTellsAMemberItHasAGuild) {
    EXPECT_EQ(Send(GuildManager::QueryAccountJoinRequestRoute, known, {{"QueryStep", 0}})
                  .rfind(ErrorOf(GuildManager::HaveGuildError), 0),
              0u);

    // Out of the guild the list is a page; joining the open guild takes the account in at once, and the list that
    // the join page asks for next says so.
    ASSERT_TRUE(SendJson(GuildManager::LeaveGuildRoute, known).is_object());
    const Json page = SendJson(GuildManager::QueryAccountJoinRequestRoute, known, {{"QueryStep", 0}});
    ASSERT_TRUE(page.is_object());
    EXPECT_EQ(page["Guilds"].size(), 2u);
    ASSERT_EQ(SendJson(GuildManager::JoinRoute, known, {{"_id", "G1"}}).value("_id", ""), "G1");
    EXPECT_EQ(Send(GuildManager::QueryAccountJoinRequestRoute, known, {{"QueryStep", 0}})
                  .rfind(ErrorOf(GuildManager::HaveGuildError), 0),
              0u);
}

TEST_F(GuildRoutesTest, ACreationCostsTheTuningConstantInPremiumCurrency) {
    const int price = Game::PublicVariableStaticData::CreateGuildGold();
    ASSERT_GT(price, 300) << "the known account's premium currency falls short";
    ASSERT_TRUE(SendJson(GuildManager::LeaveGuildRoute, known).is_object());
    const int money = Info(known)["Money"];
    const Json name = {{"GuildName", "Ember Hall"}};
    EXPECT_EQ(Send(GuildManager::CreateRoute, known, name).rfind(ErrorOf(GuildManager::GuildError), 0), 0u);
    EXPECT_EQ(Gold(known), 300) << "a refusal takes nothing";
    EXPECT_EQ(Info(known)["Guild"], "");

    GiveGold(price - 300 + 7);
    const Json created = SendJson(GuildManager::CreateRoute, known, name);
    ASSERT_TRUE(created.is_object()) << created;
    EXPECT_EQ(created["Guild"]["Leader"], known);
    EXPECT_EQ(created["Account"]["FreeGold"].get<int>() + created["Account"]["RealGold"].get<int>(), 7);
    EXPECT_EQ(Gold(known), 7);
    EXPECT_EQ(Info(known)["Money"], money) << "money is not the price";
}

struct NameCase {
    const char* name;
    const char* text;
    bool accepted;
};

class GuildNameTest : public GuildRoutesTest, public ::testing::WithParamInterface<NameCase> {};

// Names are counted in UTF-16 units, as the creation page counts them: more than one, at most ten.
TEST_P(GuildNameTest, IsAcceptedAsTheCreationPageCountsIt) {
    const Json reply = Found(GetParam().text);
    if (GetParam().accepted) {
        ASSERT_TRUE(reply.is_object()) << reply;
        EXPECT_EQ(reply["Guild"]["GuildName"], GetParam().text);
    } else {
        EXPECT_TRUE(reply.is_discarded());
        EXPECT_EQ(Info(known)["Guild"], "");
        EXPECT_EQ(Gold(known), 300 + Game::PublicVariableStaticData::CreateGuildGold()) << "nothing paid";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, GuildNameTest,
    ::testing::Values(NameCase{"OneLetter", "A", false}, NameCase{"TwoLetters", "AB", true},
                      NameCase{"TenLetters", "ABCDEFGHIJ", true}, NameCase{"ElevenLetters", "ABCDEFGHIJK", false},
                      // Nine characters of three bytes each: 27 bytes, 9 units.
                      NameCase{"NineCjkCharacters",
                               "\xE5\x85\xAC\xE6\x9C\x83\xE5\xA4\x9C\xE6\x9C\x83\xE5\x85\xAC"
                               "\xE6\x9C\x83\xE5\xA4\x9C\xE6\x9C\x83\xE5\x85\xAC",
                               true},
                      // Five characters beyond the basic plane: 20 bytes, 10 units; a sixth makes 12.
                      NameCase{"FiveAstralCharacters",
                               "\xF0\x9F\x90\xB2\xF0\x9F\x90\xB2\xF0\x9F\x90\xB2\xF0\x9F"
                               "\x90\xB2\xF0\x9F\x90\xB2",
                               true},
                      NameCase{"SixAstralCharacters",
                               "\xF0\x9F\x90\xB2\xF0\x9F\x90\xB2\xF0\x9F\x90\xB2\xF0\x9F"
                               "\x90\xB2\xF0\x9F\x90\xB2\xF0\x9F\x90\xB2",
                               false},
                      NameCase{"Empty", "", false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(GuildRoutesTest, ASkillLevelUpAnswersTheAccountsShopState) {
    ASSERT_TRUE(Found("Ember Hall").is_object());
    ASSERT_TRUE(SendJson(GuildManager::GMAddPointRoute, known, {{"Point", 1000}}).is_object());
    const Json raised = SendJson(GuildManager::SkillLevelUpRoute, known, {{"SkillIndex", 0}});
    ASSERT_TRUE(raised.is_object()) << raised;
    EXPECT_EQ(raised["GuildData"]["Skills"][0], 1);
    const Json shop = Record("NewStoreHandler.QueryStoreProducts", known);
    ASSERT_TRUE(shop.is_object());
    ASSERT_FALSE(shop["Products"].empty()) << "the known account holds shop records";
    EXPECT_EQ(raised["StoreProducts"], shop);
}

TEST_F(GuildRoutesTest, PromotingTheViceLeaderMakesThemTheLeader) {
    ASSERT_TRUE(Found("Ember Hall").is_object());
    const std::string guild = Info(known)["Guild"];
    const std::string member = peer.Login("")["AID"];
    ASSERT_EQ(SendJson(GuildManager::JoinRoute, member, {{"_id", guild}}).value("_id", ""), guild);

    const Json vice = SendJson(GuildManager::PromotionRoute, known, {{"MemberID", member}});
    ASSERT_TRUE(vice.is_object()) << vice;
    EXPECT_EQ(vice["Leader"], known);
    EXPECT_EQ(vice["ViceLeader"], member);
    // The vice leader cannot promote itself over the leader.
    EXPECT_EQ(
        Send(GuildManager::PromotionRoute, member, {{"MemberID", member}}).rfind(ErrorOf(GuildManager::LeaderError), 0),
        0u);

    const Json led = SendJson(GuildManager::PromotionRoute, known, {{"MemberID", member}});
    ASSERT_TRUE(led.is_object()) << led;
    EXPECT_EQ(led["Leader"], member);
    EXPECT_EQ(led["ViceLeader"], "");
    EXPECT_EQ(led["Count"], 2) << "the old leader stays a member";
    EXPECT_EQ(Send(GuildManager::KickMemberRoute, known, {{"MemberID", member}})
                  .rfind(ErrorOf(GuildManager::PermissionCheckError), 0),
              0u)
        << "the old leader manages no more";
}

TEST_F(GuildRoutesTest, AMembersLoginCarriesTodaysGuildQuestRecord) {
    const Json login = peer.Login(known);
    ASSERT_TRUE(login.contains("GuildAccountInfo"));
    const Json record = login["GuildAccountInfo"];
    EXPECT_FALSE(record.value("OpenQuests", "").empty()) << "today's quests are offered";
    // The record is the one the quest query answers, drawn once a day.
    EXPECT_EQ(Record(Game::GuildQuestManager::QueryQuestRoute, known), record);
    EXPECT_EQ(peer.Login(known)["GuildAccountInfo"], record);

    EXPECT_FALSE(peer.Login("").contains("GuildAccountInfo")) << "no guild, no record";
}

struct SwitchCase {
    const char* name;
    bool gm;
};

class GmSwitchTest : public GuildRoutesTest, public ::testing::WithParamInterface<SwitchCase> {};

// The GM tools' switch is on in the login reply of a GM account only.
TEST_P(GmSwitchTest, FollowsTheAccountsRight) {
    const Json login = GetParam().gm ? peer.Login(known) : peer.Login("");
    ASSERT_TRUE(login.is_object());
    EXPECT_EQ(Game::VersionControlManager::IsVersionActive(login["VersionControlInfo"].get<std::string>(),
                                                           Game::VersionControlManager::GMVerID),
              GetParam().gm);
}

INSTANTIATE_TEST_SUITE_P(Accounts, GmSwitchTest,
                         ::testing::Values(SwitchCase{"TheKnownGmAccount", true}, SwitchCase{"ANewAccount", false}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
