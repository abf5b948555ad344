#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "devserver/DevServer.h"
#include "engine/base/DateTime.h"
#include "events/SignInManager.h"
#include "events/SignIn_MonthManager.h"
#include "events/data/SignInRewardStaticData.h"
#include "events/data/SignInWeekRecords.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "support/client/EventTest.h"

namespace {

using Game::SignInManager;
using SignInKind = Game::SignInManager::SevenDaySignIn;

class SignInRequestsTest : public gc_test::EventTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        StepFor(0.3); // the lobby's own sign-in queries of the login are answered first
        SignInManager::SetNowSelect(SignInKind::NewAccount);
        SignIn().ClearCache();
        queriedBefore = Received(SignInManager::QuerySignInDataRoute).size();
    }

    static SignInManager& SignIn() { return *Account().SignInManager; }
    static Game::SignIn_MonthManager& Month() { return *Account().SignIn_MonthManager; }
    Game::SignInRecord& Held() { return *SignIn().SignInData->SignInRecord; }

    void Query(SignInKind kind, bool force = false) {
        bool done = false;
        SignIn().QuerySignInData(
            kind, [&] { done = true; }, force);
        ASSERT_TRUE(StepUntilReal([&] { return done; }, 30));
        ASSERT_TRUE(SignIn().SignInData && SignIn().SignInData->SignInRecord);
    }
    // Claims and returns the reward (none for a refusal or a claim the guard kept back).
    std::shared_ptr<Game::CreateItemResult> Claim(SignInKind kind) {
        bool done = false;
        std::shared_ptr<Game::CreateItemResult> result;
        SignIn().ReciveReward(kind, [&](std::shared_ptr<Game::CreateItemResult> items) {
            result = std::move(items);
            done = true;
        });
        EXPECT_TRUE(StepUntilReal([&] { return done; }, 30));
        return result;
    }
    // The kinds this test queried, in order.
    std::vector<std::string> QueriedKinds() const {
        std::vector<std::string> kinds;
        const auto bodies = Received(SignInManager::QuerySignInDataRoute);
        for (std::size_t i = queriedBefore; i < bodies.size(); ++i)
            kinds.push_back(bodies[i].value("TableType", ""));
        return kinds;
    }
    std::size_t Claims() const { return Received(SignInManager::ReceiveSignInRewardRoute).size(); }

    std::size_t queriedBefore = 0;
};

// The seven-day routes name the account first, then the kind, as the server reads them.
TEST_F(SignInRequestsTest, TheSevenDayBodiesNameTheAccountThenTheKind) {
    session.server.ClearJournal();
    bool done = false;
    SignIn().QuerySignInData(
        SignInKind::Activity, [&] { done = true; }, true);
    ASSERT_TRUE(StepUntilReal([&] { return done; }, 30));
    done = false;
    SignIn().SaveReturnLastSignInTime([&] { done = true; });
    ASSERT_TRUE(StepUntilReal([&] { return done; }, 30));
    for (const char* route : {SignInManager::QuerySignInDataRoute, SignInManager::SaveReturnSignInDataRoute}) {
        SCOPED_TRACE(route);
        const devserver::DevRequest* sent = nullptr;
        const auto journal = session.server.Journal();
        for (const auto& request : journal)
            if (request.route == route) sent = &request;
        ASSERT_NE(sent, nullptr);
        const auto body = nlohmann::ordered_json::parse(sent->data);
        ASSERT_GE(body.size(), 2u) << sent->data;
        EXPECT_EQ(body.begin().key(), "AID") << sent->data;
        EXPECT_EQ(std::next(body.begin()).key(), "TableType") << sent->data;
        EXPECT_EQ(body["AID"], Account().AccountData->ID());
    }
}

// The day rules on the game clock: an unset time is never today and always "yesterday"; the return test counts
// whole days.
TEST_F(SignInRequestsTest, DayRulesAsATable) {
    const eng::DateTime unset = eng::DateTime::MinValue;
    const eng::DateTime now = At(3, 10, 0, 1);
    const struct {
        const char* name;
        eng::DateTime time;
        bool sameDay, yesterday, returned3;
    } cases[] = {
        {"unset", unset, false, true, false},
        {"a minute ago, yesterday 23:59", At(3, 9, 23, 59), false, true, false},
        {"this midnight", At(3, 10, 0, 0), true, false, false},
        {"two days ago", At(3, 8, 12, 0), false, false, false},
        {"three days ago", At(3, 7, 23, 0), false, false, true},
        {"a month ago", At(2, 10, 0, 0), false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SignInManager::IsTheSameDay(c.time, now), c.sameDay);
        EXPECT_EQ(SignInManager::IsTheYesterday(c.time, now), c.yesterday);
        EXPECT_EQ(SignInManager::IsTheReturn(c.time, now, 3), c.returned3);
    }
}

// A claim at 23:59 is today's; at 00:01 the cache no longer answers and the next day may be claimed.
TEST_F(SignInRequestsTest, AClaimAt2359AndAQueryAt0001FallOnTwoDays) {
    SetGameClock(At(3, 10, 23, 59));
    Query(SignInKind::NewAccount);
    EXPECT_FALSE(Held().IsRewardedToday()) << "a fresh record is not claimed";
    const int gold = static_cast<int>(Info().Gold());
    auto reward = Claim(SignInKind::NewAccount);
    ASSERT_TRUE(reward);
    EXPECT_FALSE(reward->Items.empty());
    EXPECT_EQ(Held().RewardTimes, 1);
    EXPECT_EQ(Held().ContinuousTimes, 1);
    EXPECT_TRUE(Held().IsRewardedToday());
    EXPECT_EQ(Info().Gold(), gold) << "day 1 gives money";

    Query(SignInKind::NewAccount);
    EXPECT_EQ(QueriedKinds().size(), 1U) << "claimed today: the cache answers";
    EXPECT_FALSE(Claim(SignInKind::NewAccount)) << "one claim a day";
    EXPECT_EQ(Claims(), 1U);

    SetGameClock(At(3, 11, 0, 1));
    Query(SignInKind::NewAccount);
    EXPECT_EQ(QueriedKinds().size(), 2U) << "a new day asks the server";
    ASSERT_TRUE(Claim(SignInKind::NewAccount));
    EXPECT_EQ(Held().RewardTimes, 2);
    EXPECT_EQ(Info().Gold(), gold + 20) << "day 2 gives premium currency";
}

// The local guard: a claim goes out only while the record is unclaimed today and days remain in its table.
TEST_F(SignInRequestsTest, TheGuardSendsOnlyWhileDaysRemainAndTodayIsOpen) {
    SetGameClock(At(3, 10, 12));
    const struct {
        const char* name;
        SignInKind kind;
        int claimed;
        bool today, sent, allDone;
    } cases[] = {
        {"seven of eight (the bonus day left)", SignInKind::Activity, 7, false, true, true},
        {"seven of seven", SignInKind::NewAccount, 7, false, false, true},
        {"claimed today", SignInKind::NewAccount, 3, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Query(c.kind, true);
        Held().RewardTimes = c.claimed;
        Held().LastRewardTime = c.today ? Now() : eng::DateTime::MinValue;
        EXPECT_EQ(SignIn().IsAllComplate(), c.allDone);
        const std::size_t before = Claims();
        const auto reward = Claim(c.kind);
        EXPECT_EQ(Claims() - before, c.sent ? 1U : 0U);
        if (!c.sent) {
            EXPECT_FALSE(reward);
        }
    }
}

// After the returning-player save the cache holds that record with an empty table: nothing can be claimed until a
// real query of the kind replaced it.
TEST_F(SignInRequestsTest, TheReturnSaveBlocksClaimsUntilARealQuery) {
    bool saved = false;
    SignIn().SaveReturnLastSignInTime([&] { saved = true; });
    ASSERT_TRUE(StepUntilReal([&] { return saved; }, 30));
    ASSERT_TRUE(SignIn().SignInData);
    EXPECT_TRUE(SignIn().SignInData->SignInTable.Rewards.empty());
    EXPECT_EQ(SignIn().SignInData->ReturnSignInDays.Days, 7);
    EXPECT_FALSE(Claim(SignInKind::Return));
    EXPECT_EQ(Claims(), 0U);

    bool moved = false;
    SignIn().GMSetReturnTime([&] { moved = true; });
    ASSERT_TRUE(StepUntilReal([&] { return moved; }, 30));
    EXPECT_TRUE(Held().IsReturn) << "the GM reply replaces the held record";
    Query(SignInKind::Return);
    EXPECT_EQ(SignIn().SignInData->SignInTable.Rewards.size(), 7U);
    EXPECT_TRUE(Claim(SignInKind::Return));
    EXPECT_EQ(Claims(), 1U);
}

// The cache holds the kind asked last; a claim of another kind asks its own kind again first and claims with that
// record, never with the other kind's.
TEST_F(SignInRequestsTest, AClaimOfAnotherKindThanTheHeldOneQueriesItsOwnKindFirst) {
    SetGameClock(At(3, 10, 12));
    Query(SignInKind::Activity);
    Query(SignInKind::NewAccount);
    Held().RewardTimes = 7; // the new-account run is done: a claim against this record would be kept back
    ASSERT_TRUE(Claim(SignInKind::Activity));
    EXPECT_EQ(QueriedKinds(), (std::vector<std::string>{"Activity", "NewAccount", "Activity"}));
    const auto claims = Received(SignInManager::ReceiveSignInRewardRoute);
    ASSERT_EQ(claims.size(), 1U);
    EXPECT_EQ(claims[0].value("TableType", ""), "Activity");
    EXPECT_EQ(Held().RewardTimes, 1) << "the activity record counts the claim";
    EXPECT_EQ(SignIn().SignInData->SignInTable.Rewards.size(), 8U);
}

// The seven-day catch-up: one more day counted, 50 premium currency off on the client.
TEST_F(SignInRequestsTest, TheSevenDayCatchUpCountsADayAndCostsFifty) {
    SetGameClock(At(3, 10, 12));
    Query(SignInKind::NewAccount);
    ASSERT_TRUE(Claim(SignInKind::NewAccount));
    const auto gold = Info().Gold();
    bool done = false;
    std::shared_ptr<Game::CreateItemResult> result;
    SignIn().FillSignInReward([&](auto items) {
        result = std::move(items);
        done = true;
    });
    ASSERT_TRUE(StepUntilReal([&] { return done; }, 30));
    ASSERT_TRUE(result);
    EXPECT_EQ(Held().RewardTimes, 2);
    EXPECT_EQ(Held().ContinuousTimes, 1) << "a catch-up is no continuous day";
    // Day 2 gives 20 premium currency; the client takes 50 for the catch-up.
    EXPECT_EQ(Info().Gold(), gold + 20 - 50);
}

// The weekly sign-in: the week table and record, a claim by week id once a day.
TEST_F(SignInRequestsTest, TheWeeklySignInClaimsByWeekOnceADay) {
    SetGameClock(At(3, 10, 12));
    int answered = 0;
    SignIn().QueryAllSignInWeekTable([&] { ++answered; });
    SignIn().QueryAllSignInWeekRecord([&] { ++answered; });
    ASSERT_TRUE(StepUntilReal([&] { return answered == 2; }, 30));
    ASSERT_TRUE(SignIn().AllSignInWeekTable && SignIn().AllSignInWeekRecord);
    ASSERT_EQ(SignIn().AllSignInWeekTable->AllSignInWeekData.size(), 1U);
    const std::string week = SignIn().AllSignInWeekTable->AllSignInWeekData[0].StaticID;
    EXPECT_EQ(SignIn().AllSignInWeekTable->AllSignInWeekData[0].AllSignInDayData.size(), 7U);
    std::vector<bool> results;
    for (int i = 0; i < 2; ++i) {
        bool done = false;
        SignIn().ReceiveSignInWeekReward(week, [&](auto items) {
            results.push_back(items != nullptr);
            done = true;
        });
        ASSERT_TRUE(StepUntilReal([&] { return done; }, 30));
    }
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(Received(SignInManager::ReceiveSignInWeekRewardRoute).at(0).value("StaticID", ""), week);
}

// The monthly table has one reward per day of the game clock's month.
TEST_F(SignInRequestsTest, TheMonthTableHasADayPerDayOfTheMonth) {
    const struct { int year, month, days; } cases[] = {{2026, 2, 28}, {2028, 2, 29}, {2026, 4, 30}, {2026, 12, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        SetGameClock(*eng::DateTime::FromYMDHMS(c.year, c.month, 5, 12, 0, 0));
        Month().ClearCache(); // a held table of the same month number would answer
        bool done = false;
        std::shared_ptr<Game::SignInTable_Month> table;
        Month().QueryTable([&](auto reply) {
            table = std::move(reply);
            done = true;
        });
        ASSERT_TRUE(StepUntilReal([&] { return done; }, 30));
        ASSERT_TRUE(table);
        EXPECT_EQ(table->Month, c.month);
        EXPECT_EQ(static_cast<int>(table->Rewards.size()), c.days);
    }
}

// A month's first claim, then catch-ups at 20 and 30 (20 + 10 per catch-up bought), lowered by the server's cost.
TEST_F(SignInRequestsTest, TheMonthlyClaimAndItsCatchUpsAtARisingPrice) {
    SetGameClock(At(3, 10, 12));
    int answered = 0;
    Month().QueryTable([&](auto) { ++answered; });
    Month().QueryRecord([&](auto) { ++answered; });
    ASSERT_TRUE(StepUntilReal([&] { return answered == 2; }, 30));
    ASSERT_TRUE(Month().Record.Held);
    EXPECT_EQ(Month().Record.Held->LastRewardTime, eng::DateTime::MinValue);

    auto fill = [&] {
        bool done = false;
        std::shared_ptr<Game::SignIn_MonthManager::ItemList> items;
        Month().FillSignInReward([&](auto reply) {
            items = std::move(reply);
            done = true;
        });
        EXPECT_TRUE(StepUntilReal([&] { return done; }, 30));
        return items;
    };
    EXPECT_FALSE(fill()) << "no catch-up before today's claim";
    EXPECT_TRUE(Received(Game::SignIn_MonthManager::FillSignInRewardRoute).empty());

    bool claimed = false;
    std::shared_ptr<Game::SignInRecord_Month_ReceiveResult> result;
    Month().ReciveReward([&](auto reply) {
        result = std::move(reply);
        claimed = true;
    });
    ASSERT_TRUE(StepUntilReal([&] { return claimed; }, 30));
    ASSERT_TRUE(result && result->Record);
    EXPECT_EQ(Month().Record.Held->RewardTimes, 1);
    EXPECT_FALSE(result->DropItems.empty());
    EXPECT_EQ(Month().Record.Held->FillSignCost(), 20);

    const auto gold = Info().Gold();
    ASSERT_TRUE(fill());
    EXPECT_EQ(Month().Record.Held->RewardTimes, 2);
    EXPECT_EQ(Month().Record.Held->FillSignCost(), 30);
    // Day 2 gives 20 premium currency; the catch-up cost 20.
    EXPECT_EQ(Info().Gold(), gold + 20 - 20);
    ASSERT_TRUE(fill());
    EXPECT_EQ(Info().Gold(), gold + 20 - 20 - 30) << "day 3 gives money; the second catch-up cost 30";
}

// Weekly reward rows by stage condition: the largest group below it, else the group "0".
TEST_F(SignInRequestsTest, WeekRowsComeFromTheLargestGroupBelowTheStage) {
    Game::SignInRewardStaticData::InitStaticData("_id,Type,WeekDay,StageCondition,DropID,Name,Icon\n"
                                                 "F1,FirstWeek,1,0,D,N,I\n"
                                                 "A,Week,1,0,D,N,I\n"
                                                 "B,Week,1,10,D,N,I\n"
                                                 "C,Week,2,10,D,N,I\n"
                                                 "D,Week,1,20,D,N,I\n"
                                                 "X,Other,1,0,D,N,I\n",
                                                 true);
    const struct {
        const char* stage;
        std::vector<std::string> ids;
    } cases[] = {{"15", {"B", "C"}}, {"10", {"A"}}, {"abc", {"A"}}, {"21", {"D"}}, {"0", {"A"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        std::vector<std::string> ids;
        for (const auto& row : Game::SignInRewardStaticData::GetStaticDataByType("Week", c.stage))
            ids.push_back(row->_id);
        EXPECT_EQ(ids, c.ids);
    }
    ASSERT_EQ(Game::SignInRewardStaticData::GetStaticDataByType("FirstWeek", "").size(), 1U);
    EXPECT_TRUE(Game::SignInRewardStaticData::GetStaticDataByType("Other", "0").empty());
}

} // namespace
