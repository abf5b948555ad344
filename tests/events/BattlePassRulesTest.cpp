/*
 * Checks the battle-pass rules through static functions and plain data, without opening a screen.
 * Raw points pass through the daily cap to become counted points, which decide the normal steps,
 * while member steps are compared with the raw points. The other tests cover the step the list
 * starts at, whether anything is left to claim, the state each reward shows and the time left in
 * the month. Most of them run a table of cases, so a new rule usually means a new row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/TimeHelper.h"
#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "events/data/BattlePassBuyRecord.h"
#include "events/ui/BattlePassObject.h"
#include "events/ui/BattlePassUIControl.h"
#include "quests/data/BattlePassData.h"
#include "quests/data/BattlePassRewardTable.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeClientLinks.h"

namespace {

using Game::BattlePassObject;
using Game::BattlePassUIControl;

// Only the target score is filled in, and the rows keep the order given; the callers pass
// ascending scores.
std::vector<Game::AccumulateBattlePassReward> Steps(std::vector<int> scores) {
    std::vector<Game::AccumulateBattlePassReward> rows;
    for (int score : scores) {
        Game::AccumulateBattlePassReward row;
        row.TargetScore = score;
        rows.push_back(row);
    }
    return rows;
}

class BattlePassRulesTest : public gc_test::ClientTest {};

// The membership rule and the non-member cap of 20 points a day, on the 1st and the 3rd of a month, for 55 points
// over steps of 10: the points text, the normal steps that may be claimed and the member steps.
TEST_F(BattlePassRulesTest, MembershipAndTheDailyCapDecideWhatCountsAndWhatIsSent) {
    // The cap grows with the day of the month: 20 × 1 = 20 on the 1st cuts 55 points down to 20,
    // while 20 × 3 = 60 on the 3rd leaves all 55.
    const eng::DateTime now = *eng::DateTime::FromYMDHMS(2026, 5, 1, 12, 0, 0);
    const eng::DateTime third = *eng::DateTime::FromYMDHMS(2026, 5, 3, 12, 0, 0);
    // Same month, other year, so only the year keeps this purchase from counting.
    Game::BattlePassBuyRecord lastYear;
    lastYear.BuyTimes = {*eng::DateTime::FromYMDHMS(2025, 5, 2, 0, 0, 0)};
    // The 28th lies after both days tested and still makes a member, because the day of the
    // purchase plays no part.
    Game::BattlePassBuyRecord thisMonth;
    thisMonth.BuyTimes = {*eng::DateTime::FromYMDHMS(2026, 5, 28, 0, 0, 0)};
    const struct {
        const char* name;
        eng::DateTime day;
        const Game::BattlePassBuyRecord* record;
        const char* text;
        int counted;
    } cases[] = {
        {"bought last May, the 1st", now, &lastYear, "55/20", 20},
        {"bought last May, the 3rd", third, &lastYear, "55/60", 55},
        {"bought this month, the 1st", now, &thisMonth, "55", 55},
    };
    const std::vector<int> scores = {10, 20, 30, 40, 50, 60};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are written in game time and the clock takes UTC, so the offset is taken off
        // first: with an offset of 8 hours, 12:00 is set as 04:00 UTC and reads as 12:00 again.
        // This must come before the membership and cap calls, which depend on the current time.
        engine->manualClock()->SetUtcNow(c.day.AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
        const bool member = c.record->IsMemberEnable();
        const int cap = BattlePassUIControl::LimitPointFor(20, Game::TimeHelper::NowTime());
        EXPECT_EQ(BattlePassUIControl::PointsText(55, cap, member), c.text);
        const int counted = BattlePassUIControl::CountedPoints(55, cap, member);
        EXPECT_EQ(counted, c.counted);
        std::vector<int> normal, memberSteps;
        for (int score : scores) {
            if (BattlePassObject::NormalStateFor(false, counted >= score) == BattlePassObject::NormalState::Claimable)
                normal.push_back(score);
            // The raw 55 is used here, not the counted points, so the cap never holds back a
            // member step.
            if (BattlePassObject::MemberStateFor(member, false, 55 >= score) ==
                BattlePassObject::MemberState::Claimable)
                memberSteps.push_back(score);
        }
        // Counted points of 20 give steps 10 and 20; 55 gives 10 to 50, and 60 stays out.
        std::vector<int> expectedNormal;
        for (int score : scores)
            if (score <= c.counted) expectedNormal.push_back(score);
        EXPECT_EQ(normal, expectedNormal);
        EXPECT_EQ(memberSteps, member ? (std::vector<int>{10, 20, 30, 40, 50}) : std::vector<int>{});
    }
}

TEST_F(BattlePassRulesTest, TheListStartsAtTheFirstStepTheDataReachesOrTheLastOne) {
    const auto rows = Steps({100, 200, 300});
    // The focus is the first row whose target is at least the value: 150 picks the 200 step at
    // index 1, and 200 itself picks the same row. Beyond the last target, as with 301, it stays on
    // the last row.
    const struct {
        int value;
        std::optional<int> focus;
    } cases[] = {{0, 0}, {100, 0}, {150, 1}, {200, 1}, {300, 2}, {301, 2}, {5000, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(BattlePassUIControl::FocusIndex(rows, c.value), c.focus) << c.value;
    EXPECT_EQ(BattlePassUIControl::FocusIndex({}, 50), std::nullopt) << "an empty table";
}

// The claim-all check reads the last step reached by the uncapped points on each track.
TEST_F(BattlePassRulesTest, SomethingIsClaimableWhenTheLastReachedStepIsUnclaimed) {
    Game::BattlePassRewardTable table;
    table.NormalRewardItems = Steps({100, 200, 300});
    table.MemberRewardItems = Steps({100, 200, 300});
    // With 250 points the last step reached is 200, and only that one is looked up in the claim
    // records. A record of {100} therefore leaves something to claim, while {200} does not,
    // although 100 is missing from it. The member track counts only for members.
    const struct {
        const char* name;
        int value;
        std::vector<int> normal;
        std::vector<int> member;
        bool isMember;
        bool claimable;
    } cases[] = {
        {"nothing reached", 50, {}, {}, true, false},
        {"normal 200 open", 250, {100}, {}, false, true},
        {"normal taken, member open, not a member", 250, {200}, {}, false, false},
        {"normal taken, member open, a member", 250, {200}, {}, true, true},
        {"both taken", 250, {200}, {200}, true, false},
        {"uncapped: 300 reached whatever the cap", 300, {100, 200}, {}, false, true},
    };
    for (const auto& c : cases) {
        Game::BattlePassData data;
        data.Value = c.value;
        data.NormalRewardRecord = c.normal;
        data.MemberRewardRecord = c.member;
        EXPECT_EQ(BattlePassUIControl::AnyClaimable(table, data, c.isMember), c.claimable) << c.name;
    }
}

// The row states: member × claimed × reached for the member reward, claimed × reached for the normal one.
TEST_F(BattlePassRulesTest, EachRewardShowsExactlyOneState) {
    using M = BattlePassObject::MemberState;
    using N = BattlePassObject::NormalState;
    // Not being a member outranks the other two flags, and a claimed reward shows as claimed even
    // when its step is not reached.
    const struct {
        bool member;
        bool claimed;
        bool reached;
        M memberState;
    } members[] = {
        {false, false, false, M::NotMember}, {false, false, true, M::NotMember}, {false, true, true, M::NotMember},
        {true, true, false, M::Claimed},     {true, true, true, M::Claimed},     {true, false, false, M::NotReached},
        {true, false, true, M::Claimable},
    };
    for (const auto& c : members)
        EXPECT_EQ(BattlePassObject::MemberStateFor(c.member, c.claimed, c.reached), c.memberState)
            << c.member << c.claimed << c.reached;
    EXPECT_EQ(BattlePassObject::NormalStateFor(true, false), N::Claimed);
    EXPECT_EQ(BattlePassObject::NormalStateFor(true, true), N::Claimed);
    EXPECT_EQ(BattlePassObject::NormalStateFor(false, true), N::Claimable);
    EXPECT_EQ(BattlePassObject::NormalStateFor(false, false), N::NotReached);
}

TEST_F(BattlePassRulesTest, TheCountdownRunsToTheLastSecondOfTheMonth) {
    // Fixed templates keep the expected strings independent of the real UI texts; any other key
    // comes back unchanged.
    gc_test::UseUiTexts([](std::string_view key) {
        if (key == "UI_Time3") return std::string("{0}d {1}:{2}:{3}");
        if (key == "UI_Time4") return std::string("{0}h {1}m {2}s");
        return std::string(key);
    });
    // The month ends at 23:59:59 of its last day, so 23:30:00 on 30 April leaves 29:59 and not
    // 30:00. Less than an hour shows as minutes and seconds, less than a day uses the hour
    // template, and from one day on the day template applies.
    const auto left = [](int day, int hour, int minute) {
        return Game::TimeHelper::ToHourMinSecString(
            BattlePassUIControl::MonthLeft(*eng::DateTime::FromYMDHMS(2026, 4, day, hour, minute, 0)));
    };
    EXPECT_EQ(left(30, 23, 30), "29:59");
    EXPECT_EQ(left(30, 20, 0), "3h 59m 59s");
    EXPECT_EQ(left(29, 20, 0), "1d 3:59:59");
    // 2028 is a leap year, so the 29th is still inside the month; a February fixed at 28 days
    // would already be over.
    EXPECT_EQ(Game::TimeHelper::ToHourMinSecString(
                  BattlePassUIControl::MonthLeft(*eng::DateTime::FromYMDHMS(2028, 2, 29, 23, 59, 0))),
              "00:59")
        << "a leap February";
}

} // namespace
