/*
 * Checks when the client asks a server for the day's friend-help record, the helper candidates and
 * the friend list, and which hit-point rate a role carries into a stage. AskRecord and AskHelpers
 * turn a callback into a return value; the tests then compare pointers to see whether a cached
 * object came back, and count sent routes to see whether a request left. The rate tests place
 * records directly in the managers of the same account and read the rate back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "challenges/AbyssManager.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "challenges/data/ExpeditionData.h"
#include "challenges/data/FriendFightHelpData.h"
#include "character/data/RoleData.h"
#include "core/TimeHelper.h"
#include "net/http/HttpManager.h"
#include "progression/data/SceneStaticData.h"
#include "social/FriendManager.h"
#include "social/data/GameFriendData.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::FriendFightHelpManager;

class FriendHelpRequestsTest : public gc_test::RequestsServerTest {
protected:
    FriendFightHelpManager& Help() { return *account->FriendFightHelpManager; }
    // Blocks until the callback has run, so null normally means that the manager answered with
    // nothing. A wait that runs out returns null too, but it has already marked the test as
    // failed.
    std::shared_ptr<Game::FriendFightHelpData> AskRecord() {
        bool called = false;
        std::shared_ptr<Game::FriendFightHelpData> out;
        Help().QueryFriendHelpData([&](auto record) {
            called = true;
            out = record;
        });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return out;
    }
    std::shared_ptr<std::vector<Game::GameFriendFightData>> AskHelpers() {
        bool called = false;
        std::shared_ptr<std::vector<Game::GameFriendFightData>> out;
        Help().QueryFriendHelper([&](auto list) {
            called = true;
            out = list;
        });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return out;
    }
};

// Today's record is asked for once a day: a cached record of an earlier day of the game clock is asked for again.
TEST_F(FriendHelpRequestsTest, TheDailyRecordIsAskedForOnceADay) {
    const auto first = AskRecord();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->UsedAIDs.empty());
    // The test clock's day, which the server's need not be.
    first->Day = Game::TimeHelper::NowTime().DayOfYear();
    // Comparing shared pointers compares addresses: equality shows that the very same cached
    // object came back, not an equal copy.
    EXPECT_EQ(AskRecord(), first);
    EXPECT_EQ(SentTo(FriendFightHelpManager::QueryDataRoute).size(), 1u);

    // One day back makes the record stale. `first` keeps the old object alive, so the new record
    // cannot land at its address and the pointer comparison stays meaningful.
    first->Day -= 1;
    const auto again = AskRecord();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(SentTo(FriendFightHelpManager::QueryDataRoute).size(), 2u);
}

// A failed daily request calls back with nothing and leaves the older record (of an earlier day) cached.
TEST_F(FriendHelpRequestsTest, AFailedDailyRequestKeepsTheOlderRecord) {
    const auto older = AskRecord();
    ASSERT_NE(older, nullptr);
    // The day has to be set back first; with today's record cached the next call would be answered
    // without a request, and nothing could fail.
    older->Day = Game::TimeHelper::NowTime().DayOfYear() - 1;
    account->HttpManager->CommandParameter()["AID"] = "no-such-account";
    EXPECT_EQ(AskRecord(), nullptr);
    EXPECT_EQ(Help().FriendFightHelpData, older);
}

// The candidates are reused while the day's record names none of them; once one is used, the next call asks again.
// Each candidate shows the one role its lender's account holds.
TEST_F(FriendHelpRequestsTest, TheCandidatesAreAskedForAgainOnceOneOfThemIsUsed) {
    // The record comes first because the candidates are checked against it, and the use below is
    // written into the cached copy.
    ASSERT_NE(AskRecord(), nullptr);
    const auto list = AskHelpers();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].Role()->StaticID, "1003");
    ASSERT_NE((*list)[1].FightAccountData, nullptr);
    ASSERT_NE((*list)[1].FightAccountData->Info, nullptr);
    EXPECT_EQ((*list)[1].FightAccountData->Info->ID(), "200002") << "a helper's lender arrives with its account id";
    EXPECT_TRUE((*list)[0].isFriend);
    EXPECT_EQ(AskHelpers(), list);
    EXPECT_EQ(SentTo(FriendFightHelpManager::QueryFriendHelperRoute).size(), 1u);

    // The use is entered by hand, as no fight is played here. 200001 is one of the two candidates,
    // so the count becomes 1 and the cached list no longer serves.
    Help().FriendFightHelpData->UsedAIDs.push_back("200001");
    EXPECT_EQ(Help().UsedCandidateCount(), 1);
    EXPECT_NE(AskHelpers(), list);
    EXPECT_EQ(SentTo(FriendFightHelpManager::QueryFriendHelperRoute).size(), 2u);
}

TEST_F(FriendHelpRequestsTest, TheFriendListTellsAFriendFromAStranger) {
    auto& friends = *account->FriendManager;
    EXPECT_FALSE(friends.IsFriend("200001")) << "nothing is a friend before the list came";
    bool ok = false;
    // `ok` takes the reported success, so a failed reply keeps the wait going until it runs out
    // instead of passing.
    friends.QueryGameFriends([&](bool success) { ok = success; });
    ASSERT_TRUE(WaitFor([&] { return ok; }));
    ASSERT_NE(friends.GameFriendData, nullptr);
    ASSERT_EQ(friends.GameFriendData->Friends.size(), 1u);
    ASSERT_NE(friends.GameFriendData->Friends[0]->Info, nullptr);
    EXPECT_EQ(friends.GameFriendData->Friends[0]->Info->AID, "200001") << "a friend's summary carries its \"AID\"";
    EXPECT_TRUE(friends.IsFriend("200001"));
    // 200002 is offered as a helper in the test above and still is no friend: being a candidate
    // does not make a friend.
    EXPECT_FALSE(friends.IsFriend("200002"));
    EXPECT_FALSE(friends.IsFriend(""));
}

struct RateCase {
    const char* name;
    int sceneType;
    bool withRun;
    bool withAbyss;
    const char* role;
    float rate;
};
class CarriedRateTest : public FriendHelpRequestsTest, public ::testing::WithParamInterface<RateCase> {};

// Damage rates: 1001 fell (100), 1002 lost 37 % in the expedition and half in the abyss, 1003 is unhurt.
TEST_P(CarriedRateTest, TheRateComesFromTheModesOwnRecord) {
    const auto& param = GetParam();
    if (param.withRun) {
        account->ExpeditionManager->ExpeditionData = std::make_shared<Game::ExpeditionData>();
        // The maps hold the percentage lost, so the rate is (100 - lost) / 100: 37 gives 0.63 and
        // 100 gives 0. A role missing from an existing map has lost nothing and gets 1.
        account->ExpeditionManager->ExpeditionData->Info->PlayerHpMap = {{"1001", 100}, {"1002", 37}};
    }
    if (param.withAbyss) {
        account->AbyssManager->MyPlayerData = std::make_shared<Game::AbyssPlayerData>();
        account->AbyssManager->MyPlayerData->PlayerHpMap = {{"1002", 50}};
    }
    EXPECT_FLOAT_EQ(account->ExpeditionManager->GetRoleHPRateByScene(param.sceneType, param.role), param.rate);
}

// Role 1002 has different losses in the two records, so 0.63 against 0.5 shows which one was read.
// A missing record gives 0, not the 1 of an unhurt role, and so does a scene type that belongs to
// neither mode.
INSTANTIATE_TEST_SUITE_P(Rates, CarriedRateTest,
                         ::testing::Values(RateCase{"ExpeditionFallen", 16, true, true, "1001", 0.0f},
                                           RateCase{"ExpeditionHurt", 16, true, true, "1002", 0.63f},
                                           RateCase{"ExpeditionUnhurt", 16, true, true, "1003", 1.0f},
                                           RateCase{"ExpeditionBeforeTheFirstReply", 16, false, true, "1003", 0.0f},
                                           RateCase{"AbyssHurt", 17, true, true, "1002", 0.5f},
                                           RateCase{"AbyssWithoutARecord", 17, true, false, "1003", 0.0f},
                                           RateCase{"AnotherSceneType", 5, true, true, "1003", 0.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
