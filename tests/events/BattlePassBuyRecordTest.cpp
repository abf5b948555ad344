/*
 * Checks that membership needs a purchase in the current year and month of the game clock, and
 * that an absent or unmappable record gives none. The dates are built from the running clock and
 * go through the JSON mapping, so the cases hold in whatever month they run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "events/data/BattlePassBuyRecord.h"
#include "support/client/ClientTest.h"

namespace {

using Game::BattlePassBuyRecord;

class BuyRecordTest : public gc_test::ClientTest {};

TEST_F(BuyRecordTest, AMemberHasAPurchaseInTheGameClocksYearAndMonth) {
    const eng::DateTime now = Game::TimeHelper::NowTime();
    const auto text = [](int year, int month, int day) {
        return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day) + " 12:0:0";
    };
    // January steps back into the year before: a clock at 2026/1 gives month 12 of 2025.
    const int lastMonth = now.Month() == 1 ? 12 : now.Month() - 1;
    const int lastMonthsYear = now.Month() == 1 ? now.Year() - 1 : now.Year();
    struct Case {
        const char* name;
        nlohmann::ordered_json times;
        bool member;
    };
    // The purchase of a year ago has the same month number as now, so comparing months alone would
    // wrongly accept it.
    const Case cases[] = {
        {"bought this month", {text(now.Year(), now.Month(), 1)}, true},
        {"an older purchase beside this month's",
         {text(lastMonthsYear, lastMonth, 1), text(now.Year(), now.Month(), 1)},
         true},
        {"last month only", {text(lastMonthsYear, lastMonth, 1)}, false},
        {"this month a year ago", {text(now.Year() - 1, now.Month(), 1)}, false},
        {"no purchases", nlohmann::ordered_json::array(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::ordered_json reply = {{"AID", "A1"}, {"BuyTimes", c.times}};
        EXPECT_EQ(BattlePassBuyRecord::From(&reply).IsMemberEnable(), c.member);
    }
}

TEST_F(BuyRecordTest, NoRecordOrOneThatDoesNotMapIsNoMembership) {
    EXPECT_FALSE(BattlePassBuyRecord::From(nullptr).IsMemberEnable());
    // The capture has to exist before the bad record is mapped, since the error is logged during
    // that call.
    eng::log::Capture log;
    const nlohmann::ordered_json broken = {{"BuyTimes", "not a list"}};
    const BattlePassBuyRecord record = BattlePassBuyRecord::From(&broken);
    EXPECT_TRUE(record.BuyTimes.empty());
    EXPECT_FALSE(record.IsMemberEnable());
    EXPECT_TRUE(log.HasError("battle pass")) << "the bad record is logged";
}

} // namespace
