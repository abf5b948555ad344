/*
 * Exercises the client's activity code against a local server session: login overrides, the
 * schedule, buy-backs, opponent accounts, point rewards and the reset. Every test first requires
 * the fixture's login and, where it needs rows or play records of its own, seeds them before
 * sending a request. Requests finish through callbacks, so a test steps the client until a flag or
 * a filled container shows that the reply arrived, and only then reads the manager, the account
 * and the static tables. Some tests also look at the requests sent, by route.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountLoginServices.h"
#include "account/data/AccountDataList.h"
#include "account/data/AccountInfo.h"
#include "activities/ActivityGroupSetting.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/AddAcivityCountRecords.h"
#include "core/model/GameControl.h"
#include "engine/base/Log.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "support/LocalServerSession.h"
#include "support/client/EventTest.h"

namespace {

using Game::ActivityManager;
using Game::ActivityStaticData;

class ActivityLoopbackTest : public gc_test::EventTest {
protected:
    // Logs in once more with the same account. The fixture's login is over before a test seeds its
    // table, so a second one is needed for the server's overrides to meet the seeded rows.
    bool LogInAgain() {
        return gc_test::LocalServerSession::LogInKnownAccount(Account(),
                                                              [this](auto done) { return StepUntilReal(done, 30); });
    }
    // Turns the callback request into a blocking call and returns its error, null on success. The
    // callback writes to locals by reference, so the wait has to come before the return. A timeout
    // fails the test here and also returns null, which is why the flag is kept apart from the
    // error.
    std::shared_ptr<Game::WWWError> BuyBack(const std::string& id) {
        bool called = false;
        std::shared_ptr<Game::WWWError> out;
        Activities().AddAcivityCount(id, [&](std::shared_ptr<Game::WWWError> error) {
            out = std::move(error);
            called = true;
        });
        EXPECT_TRUE(StepUntilReal([&] { return called; }, 30));
        return out;
    }
};

TEST_F(ActivityLoopbackTest, TheLoginOverridesSetTheCountAndEndsAndKeepTheTablesWeekdaysWhenTheyNameNone) {
    ASSERT_TRUE(loggedIn);
    // The server overrides the demo's limited-time activity: 3 plays, no weekdays, no end.
    SeedActivities("ID,Group,Type,Count,Weeks,EndTime,StoreEndTime\n"
                   "ACT_LIMIT_1,10,ActivityPoint,9,1-3,2099/01/01 00:00:00,2099/01/02 00:00:00\n"
                   "OTHER,8,Element,2,5,2099/01/01 00:00:00,\n");
    ASSERT_TRUE(LogInAgain());
    const auto limited = ActivityStaticData::GetStaticData("ACT_LIMIT_1");
    EXPECT_EQ(limited->Count, 3);
    EXPECT_EQ(limited->Weeks, "1-3") << "an empty override keeps the table's weekdays";
    EXPECT_EQ(limited->EndTime, "") << "an override without an end clears it";
    EXPECT_EQ(limited->StoreEndTime, "");
    const auto other = ActivityStaticData::GetStaticData("OTHER");
    EXPECT_EQ(other->Count, 2);
    EXPECT_EQ(other->Weeks, "5");
    EXPECT_EQ(other->EndTime, "2099/01/01 00:00:00") << "a row the server does not name is left alone";
}

TEST_F(ActivityLoopbackTest, AfterTheLoginTheManagerHoldsTheServersScheduleOfNow) {
    ASSERT_TRUE(loggedIn);
    // L1 and L2 share group 10 and so compete for the weekly rotation. SHUT names a weekday in a
    // group that is closed for it, and OUT sits in a group the schedule leaves out.
    SeedActivities("ID,Group,Type,Weeks\nL1,10,ActivityPoint,\nL2,10,ActivityItem,\nD8,8,Element,\n"
                   "SHUT,2,Element,7\nOUT,99,Element,\n");
    Game::AccountPostLoginRequests requests;
    requests.QueryPostLoginSettings(*Game::GameControl::Existing());
    const auto& schedule = Activities().ActivityGroupSettingContainer;
    // The settings arrive with the server's reply, so a container that is no longer empty is the
    // sign to go on. Exactly one request must have gone out by then.
    ASSERT_TRUE(StepUntilReal([&] { return !schedule.Settings.empty(); }, 30));
    ASSERT_EQ(Sent(ActivityManager::QueryAcivitySettingsRoute).size(), 1u);

    // This week's slot of the limited-time rotation runs; the other rows each have a group of their own.
    const auto limited = schedule.GetLimitedTimeActivity();
    ASSERT_NE(limited, nullptr);
    EXPECT_EQ(limited->ID, "L1");
    EXPECT_LE(limited->BackendStartTime, Now());
    EXPECT_EQ(limited->Day, 7);
    std::vector<std::string> everyday;
    for (const auto& row : schedule.GetAllActivitys(false))
        everyday.push_back(row->ID);
    EXPECT_EQ(everyday, (std::vector<std::string>{"D8"})) << "the closed weekday and group 99 stay out";
    EXPECT_TRUE(schedule.CheckActivity(ActivityStaticData::GetStaticData("D8")));
    EXPECT_FALSE(schedule.CheckActivity(ActivityStaticData::GetStaticData("L2")));
    // With L1 running this week, L2 has the next slot: its start lies ahead, but at most seven
    // days away.
    EXPECT_GT(schedule.GetStartTimeSpan(*ActivityStaticData::GetStaticData("L2")).TotalDays(), 0);
    EXPECT_LE(schedule.GetStartTimeSpan(*ActivityStaticData::GetStaticData("L2")).TotalDays(), 7);
}

TEST_F(ActivityLoopbackTest, ABuyBackSetsTheBalanceTheReplyStatesAndKeepsItWhenTheReplyStatesNone) {
    ASSERT_TRUE(loggedIn);
    SeedActivities("ID,Type,Count,ResetCosts\nA,Element,3,20-40\n");
    SeedRecord("A", 3);
    const auto gold = Info().Gold();
    EXPECT_EQ(BuyBack("A"), nullptr);
    // ResetCosts is 20-40 and this is the first buy-back, so the first price applies: 20 gold goes
    // and RetryCount becomes 1.
    EXPECT_EQ(Info().Gold(), gold - 20);
    EXPECT_EQ(Activities().GetActivityData("A")->RetryCount, 1);

    struct GoldCase {
        const char* name;
        std::optional<std::string> gold;
        std::int64_t balance; // -1: kept
    };
    // A balance of -1 marks replies whose gold can't be read as a whole number. For "12.5" the
    // account keeps its 50 rather than taking 12, while "77" replaces the 50.
    const std::vector<GoldCase> cases = {
        {"absent", std::nullopt, -1}, {"not a number", "many", -1}, {"a fraction", "12.5", -1}, {"stated", "77", 77}};
    for (const GoldCase& c : cases) {
        // Starting from 50 in each round keeps the cases independent and makes a kept balance
        // differ from the stated 77.
        Info().SetGold(50);
        Game::AddAcivityCountResult reply;
        reply.Activity = "A";
        reply.Count = 0;
        reply.RetryCount = 2;
        reply.Gold = c.gold;
        eng::log::Capture capture;
        // The reply is built by hand and applied directly, because these gold values are chosen by
        // the test and not by the server.
        Activities().ApplyAddAcivityCount(reply);
        EXPECT_EQ(Info().Gold(), c.balance < 0 ? 50 : c.balance) << c.name;
        // An error naming Gold is logged exactly when the balance is kept, the absent value
        // included, so a reply without a usable balance doesn't pass silently.
        EXPECT_EQ(capture.HasError("Gold"), c.balance < 0) << c.name;
        EXPECT_EQ(Activities().GetActivityData("A")->RetryCount, 2) << c.name << ": the record is taken all the same";
    }
}

TEST_F(ActivityLoopbackTest, TheOpponentsQuerySendsNoCountAndHandsOnWholeAccounts) {
    ASSERT_TRUE(loggedIn);
    bool called = false;
    std::shared_ptr<Game::AccountDataList> list;
    Activities().QueryAIAccounts(5, [&](std::shared_ptr<Game::WWWError> error, auto accounts) {
        EXPECT_EQ(error, nullptr);
        list = std::move(accounts);
        called = true;
    });
    ASSERT_TRUE(StepUntilReal([&] { return called; }, 30));
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->Datas.empty());
    ASSERT_NE(list->Datas.front()->Info, nullptr);
    EXPECT_EQ(list->Datas.front()->Info->Level, Info().Level);
    const auto sent = Sent(ActivityManager::QueryAIAccountsRoute);
    ASSERT_EQ(sent.size(), 1u);
    // The caller asked for 5 accounts, yet the request must not carry that number.
    EXPECT_FALSE(sent[0].contains("Count"));
}

TEST_F(ActivityLoopbackTest, ARefusedPointRewardDropsTheFirstPointItemOnly) {
    ASSERT_TRUE(loggedIn);
    Game::ItemStaticData::InitStaticData("ID,TYPE\nP1,27\nN1,16\n", true);
    SeedActivities("ID,Group,Type\nLT,10,ActivityPoint\nEL,8,Element\n");
    auto item = [](const std::string& uid, const std::string& id) {
        auto made = std::make_shared<Game::ItemData>();
        made->_id = uid;
        made->_StaticID = id;
        return made;
    };
    // The item that isn't a point item stands first, so dropping by position alone would take u1.
    // Two P1 items follow to show that one refusal costs only u2 and leaves u3.
    Data().Items = {item("u1", "N1"), item("u2", "P1"), item("u3", "P1")};
    auto ask = [&](const std::string& id) {
        bool called = false;
        // This callback carries no error, so the test can tell a settled reward from a refused one
        // only by the items left afterwards.
        Activities().QueryLimitedTimeActivityPointReward(id, [&] { called = true; });
        return StepUntilReal([&] { return called; }, 30);
    };
    auto uids = [&] {
        std::vector<std::string> out;
        for (const auto& held : Data().Items)
            out.push_back(held->UID());
        return out;
    };
    ASSERT_TRUE(ask("LT"));
    EXPECT_EQ(uids(), (std::vector<std::string>{"u1", "u2", "u3"})) << "a settled reward keeps the items";
    ASSERT_TRUE(ask("EL")); // not a limited-time activity: refused
    EXPECT_EQ(uids(), (std::vector<std::string>{"u1", "u3"}));
}

TEST_F(ActivityLoopbackTest, TheGmResetEmptiesThePlayRecords) {
    ASSERT_TRUE(loggedIn);
    SeedActivities("ID,Type\nA,Element\n");
    // Without a record to begin with, the empty list at the end would prove nothing.
    SeedRecord("A", 2);
    bool called = false;
    Activities().GMResetAllActivity([&](std::shared_ptr<Game::WWWError> error) {
        EXPECT_EQ(error, nullptr);
        called = true;
    });
    ASSERT_TRUE(StepUntilReal([&] { return called; }, 30));
    EXPECT_TRUE(Data().ActivityDatas.empty());
}

} // namespace
