#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/TeamData.h"
#include "character/data/RoleData.h"
#include "quests/QuestManager.h"
#include "roles/RoleManager.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::RoleData;
using Game::RoleManager;
using RolePtr = std::shared_ptr<RoleData>;

constexpr int kHeroDrink = static_cast<int>(Game::QuestManager::QuestType::HeroDrink);

// The known account (role 1002, 5000 money) logged in over the demo tables; each request waited for.
class RoleRequests : public gc_test::RequestsServerTest {
protected:
    RoleManager& Roles() { return *account->RoleManager; }
    RolePtr Role(const std::string& id) { return account->AccountData->GetRoleDataByID(id); }

    void AwaitDone(const std::function<void(std::function<void()>)>& send) {
        bool called = false;
        send([&] { called = true; });
        EXPECT_TRUE(WaitFor([&] { return called; }));
    }
};

// Default skins (500 or less, negatives too) go out as the empty text, anything else as it is; a role the account
// does not own sends nothing and never answers.
TEST_F(RoleRequests, ChangeSkinSendsDefaultSkinsAsTheEmptyText) {
    const struct {
        const char* asked;
        const char* sent;
    } cases[] = {{"500", ""}, {"501", "501"}, {"-3", ""}, {"x1", "x1"}};
    for (const auto& c : cases) {
        ForgetSent();
        Await<bool>([&](auto done) { Roles().ChangeSkin("1002", c.asked, done); });
        const auto sent = SentTo("RoleHandler.ChangeSkin");
        ASSERT_EQ(sent.size(), 1u) << c.asked;
        EXPECT_EQ(sent[0]["SkinID"], c.sent) << c.asked;
        EXPECT_EQ(sent[0]["StaticID"], "1002");
    }
    EXPECT_EQ(Role("1002")->SkinID, "") << "the refused skins changed nothing";

    ForgetSent();
    bool called = false;
    Roles().ChangeSkin("1003", "501", [&](bool) { called = true; });
    Step(30);
    EXPECT_FALSE(called);
    EXPECT_TRUE(SentTo("RoleHandler.ChangeSkin").empty());
}

// A bought skin (the skin item 1202 gives 1002 its skin 502) is worn after the reply; the default one again after
// asking for skin 2.
TEST_F(RoleRequests, ABoughtSkinIsWornAndTheDefaultComesBackAsEmpty) {
    ASSERT_FALSE(Give("1202").empty());
    EXPECT_TRUE(Role("1002")->SkinIDs.contains("502"));
    EXPECT_TRUE(Await<bool>([&](auto done) { Roles().ChangeSkin("1002", "502", done); }));
    EXPECT_EQ(Role("1002")->SkinID, "502");
    EXPECT_TRUE(Await<bool>([&](auto done) { Roles().ChangeSkin("1002", "2", done); }));
    EXPECT_EQ(Role("1002")->SkinID, "");
}

// Feeding 3 and 2 items reports 5 drinks and spends both stacks, only once the reply is in.
TEST_F(RoleRequests, AddExpReportsTheItemsFedAndSpendsThemAfterTheReply) {
    const std::string small = Give("301", 3);
    const std::string large = Give("302", 2);
    ASSERT_FALSE(small.empty());
    ASSERT_FALSE(large.empty());
    account->QuestManager->ProgressLog.clear();
    bool called = false;
    RolePtr fed;
    Roles().AddExp("1002", {{small, 3}, {large, 2}}, [&](RolePtr role) {
        fed = role;
        called = true;
    });
    EXPECT_EQ(CountOf(small), 3) << "nothing is spent before the reply";
    EXPECT_TRUE(Quests().empty());
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(fed, nullptr);
    EXPECT_EQ(fed->Exp, 3 * 100 + 2 * 500);
    EXPECT_GT(fed->Level, 1);
    EXPECT_EQ(Role("1002"), fed);
    EXPECT_EQ(CountOf(small), 0);
    EXPECT_EQ(CountOf(large), 0);
    EXPECT_EQ(Quests(), (Progress{{kHeroDrink, 5, 0}}));
}

// A refused feed (an item the account does not hold) spends nothing and reports nothing.
TEST_F(RoleRequests, ARefusedFeedSpendsNothing) {
    const std::string held = Give("301", 2);
    account->QuestManager->ProgressLog.clear();
    const auto before = Role("1002");
    EXPECT_EQ(Await<RolePtr>([&](auto done) { Roles().AddExp("1002", {{held, 1}, {"not-held", 1}}, done); }), nullptr);
    EXPECT_EQ(CountOf(held), 2);
    EXPECT_TRUE(Quests().empty());
    EXPECT_EQ(Role("1002"), before);
}

// A liked gift (2602 for 1002) counts double and climbs the affection curve; it is reported as drinks too.
TEST_F(RoleRequests, AddDateExpClimbsTheCurveWithALikedGift) {
    const std::string gift = Give("2602", 1);
    account->QuestManager->ProgressLog.clear();
    const auto role = Await<RolePtr>([&](auto done) { Roles().AddDateExp("1002", {{gift, 1}}, done); });
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->DateLevel, 2);
    EXPECT_EQ(role->DateExp, 0);
    EXPECT_EQ(CountOf(gift), 0);
    EXPECT_EQ(Quests(), (Progress{{kHeroDrink, 1, 0}}));
}

// Without a universal fragment the body names "null" and a cost of 0; the own fragments and the money of the class
// row go, and the role is one class up.
TEST_F(RoleRequests, AddClassWithoutAUniversalFragmentSpendsOnlyTheOwnOnes) {
    const std::string own = Give("6102", 5);
    const auto fragment = Item(own);
    ASSERT_NE(fragment, nullptr);
    ForgetSent();
    const auto role = Await<RolePtr>([&](auto done) { Roles().AddClass("1002", fragment, nullptr, 5, 0, done); });
    const auto sent = SentTo("RoleHandler.AddClass");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["ItemUID"], own);
    EXPECT_EQ(sent[0]["UniversalUID"], "null");
    EXPECT_EQ(sent[0]["Count"], 5);
    EXPECT_EQ(sent[0]["UniversalCost"], 0);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->Class, 1);
    EXPECT_EQ(CountOf(own), 0);
    EXPECT_EQ(Info().Money, 5000 - 500);
}

// Own and universal fragments together reach the count; a short count is refused and spends nothing.
TEST_F(RoleRequests, AddClassTakesUniversalFragmentsForTheMissingOwnOnes) {
    const std::string own = Give("6102", 3);
    const std::string universal = Give("6201", 4);
    EXPECT_EQ(Await<RolePtr>([&](auto done) { Roles().AddClass("1002", Item(own), Item(universal), 3, 1, done); }),
              nullptr);
    EXPECT_EQ(CountOf(own), 3);
    EXPECT_EQ(CountOf(universal), 4);
    const auto role =
        Await<RolePtr>([&](auto done) { Roles().AddClass("1002", Item(own), Item(universal), 3, 2, done); });
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->Class, 1);
    EXPECT_EQ(CountOf(own), 0);
    EXPECT_EQ(CountOf(universal), 2);
}

// The listed roles are replaced, a role the reply leaves out stays; the taught flag and the presets come back from
// the server.
TEST_F(RoleRequests, QueryAllRoleKeepsTheRolesTheReplyLeavesOut) {
    auto local = std::make_shared<RoleData>();
    local->StaticID = "1004";
    account->AccountData->RoleMap["1004"] = local;
    const auto before = Role("1002");
    AwaitDone([&](auto done) { Roles().SetTeached("1002", done); });
    EXPECT_TRUE(Role("1002")->Teached);
    AwaitDone([&](auto done) { Roles().QueryAllRole(done); });
    EXPECT_NE(Role("1002"), before);
    EXPECT_TRUE(Role("1002")->Teached);
    EXPECT_EQ(Role("1004"), local);
    const auto queried = Await<RolePtr>([&](auto done) { Roles().QueryRole("1002", done); });
    ASSERT_NE(queried, nullptr);
    EXPECT_TRUE(queried->Teached);
    EXPECT_EQ(Await<RolePtr>([&](auto done) { Roles().QueryRole("1003", done); }), nullptr);

    account->AccountData->Team.reset();
    AwaitDone([&](auto done) { Roles().QueryTeamSet(done); });
    ASSERT_NE(account->AccountData->Team, nullptr);
    EXPECT_EQ(account->AccountData->Team->TeamMap.at("0").front(), "1002");
}

} // namespace
