/*
 * Checks the free-use, limit and reset arithmetic of single store records against a clock that
 * stands still. The fixture loads two small tables and fixes the time, so a test needs only to
 * build a record by product id, set its last-use or last-reset time relative to now, and compare
 * what the record derives. Records carry an id and look their rules up in the static tables, so
 * the tables have to be loaded before any question is asked.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TimeHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreReset.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/ShopResetStaticData.h"
#include "support/client/ClientTest.h"

namespace {

using eng::DateTime;

// Free products of 240 minutes with a bank of 2 and of 0, a daily product and a daily reset rule of shop 3, on the
// manual clock at 2026-03-10 12:00 game time.
class StoreProductClockTest : public gc_test::ClientTest {
protected:
    StoreProductClockTest() {
        Game::NewStoreStaticData::InitStaticData(
            "ID,Type,FreeInterval,FreeCumulative,FreeBuyLimit,ResetInterval,BuyLimit\n"
            "FREE,3,240,2,3,,\n"
            "NOBANK,3,240,0,,,\n"
            "DAILY,3,,,,1,2\n",
            true);
        Game::ShopResetStaticData::InitStaticData("ShopType,ResetType,ResetInterval,ResetCostsString\n3,0,1,50\n",
                                                  true);
        // With an offset of 0 the game time equals the UTC time set on the next line, so noon
        // stays noon and midnight is 12 hours back.
        Game::TimeHelper::SetTimeZoneUtcOffset(0);
        engine->manualClock()->SetUtcNow(*DateTime::FromYMDHMS(2026, 3, 10, 12, 0, 0, 0, DateTime::Kind::Utc));
    }
    // The offset is static and outlives the fixture, so it is put back to 8 for the tests that
    // follow.
    ~StoreProductClockTest() override { Game::TimeHelper::SetTimeZoneUtcOffset(8); }

    static Game::NewStoreProduct Record(const char* id) {
        Game::NewStoreProduct record;
        record.StoreID = id;
        return record;
    }
    static DateTime Now() { return Game::TimeHelper::NowTime(); }
};

struct FreeCase {
    double hoursAgo;
    int banked;
    const char* untilNext;
};

class FreeUseTest : public StoreProductClockTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(FreeUseTest, FreeUsesBankOnePerIntervalUpToTheCap) {
    Game::NewStoreProduct record = Record("FREE");
    record.LastFreeTime = Now().AddHours(-GetParam().hoursAgo);
    EXPECT_EQ(record.FreeCumulative(), GetParam().banked);
    EXPECT_EQ(record.FreeRemainTimeString(), GetParam().untilNext);
}

// With 240 minutes a use, 9 hours hold two whole intervals and the next ends at 12, 3 hours away;
// 5 hours hold one, and the next ends at 8.
INSTANTIATE_TEST_SUITE_P(Hours, FreeUseTest,
                         ::testing::Values(FreeCase{9, 2, "03:00:00"}, // the cap: the third use would come after 12 h
                                           FreeCase{3, 0, "01:00:00"}, FreeCase{5, 1, "03:00:00"}));

TEST_F(StoreProductClockTest, ABankOfZeroNeverHoldsAFreeUse) {
    Game::NewStoreProduct record = Record("NOBANK");
    // Thirty days are 180 intervals of 240 minutes, so the zero comes from the cap and not from
    // too little time.
    record.LastFreeTime = Now().AddDays(-30);
    EXPECT_EQ(record.FreeCumulative(), 0);
    EXPECT_EQ(Record("MISSING").FreeCumulative(), 0) << "nor does a product the table lacks";
}

// The last free time lies 22:03:04 ahead of now, and one interval of 4 hours more gives 26:03:04,
// with no separate day part.
TEST_F(StoreProductClockTest, TheTimeToTheNextFreeUseCountsWholeDaysIntoTheHours) {
    Game::NewStoreProduct record = Record("FREE");
    // Nothing banked, and the next use 1 day, 2 hours, 3 minutes and 4 seconds away.
    record.LastFreeTime = Now().AddSeconds(26 * 3600 + 3 * 60 + 4).AddMinutes(-240);
    EXPECT_EQ(record.FreeCumulative(), 0);
    EXPECT_EQ(record.FreeRemainTimeString(), "26:03:04");
}

TEST_F(StoreProductClockTest, TheFreeLimitAndTheBuyLimitMarkTheRecord) {
    Game::NewStoreProduct free = Record("FREE");
    free.FreeCount = 3;
    EXPECT_TRUE(free.IsFreeFull());
    free.FreeCount = 2;
    EXPECT_FALSE(free.IsFreeFull());
    Game::NewStoreProduct daily = Record("DAILY");
    daily.BuyCount = 2;
    EXPECT_TRUE(daily.IsSoldOut());
    EXPECT_FALSE(Record("NOBANK").IsSoldOut()) << "no buy limit";
}

// The last reset is 23:59 on 9 March, so a daily rule falls due at 00:00 on 10 March, not 24 hours
// later.
TEST_F(StoreProductClockTest, AResetLateYesterdayIsDueAtTodaysMidnight) {
    const DateTime lateYesterday = Game::TimeHelper::NowTime0000().AddMinutes(-1);
    Game::NewStoreProduct daily = Record("DAILY");
    daily.LastReset = lateYesterday;
    EXPECT_EQ(daily.NextReset(), Game::TimeHelper::NowTime0000());
    EXPECT_EQ(daily.ResetRemainDay(), 0);
    EXPECT_TRUE(daily.NeedReset());
    Game::NewStoreReset shop;
    shop.Type = 3;
    shop.LastReset = lateYesterday;
    EXPECT_EQ(shop.NextReset(), Game::TimeHelper::NowTime0000());
    EXPECT_EQ(shop.ResetRemainDay(), 0);
    EXPECT_TRUE(shop.NeedReset());
    // A reset at noon today moves the next one to the coming midnight: 12 hours away, yet counted
    // as one day.
    daily.LastReset = Now();
    EXPECT_EQ(daily.ResetRemainDay(), 1);
    EXPECT_FALSE(daily.NeedReset());
    Game::NewStoreReset unruled;
    unruled.Type = 4;
    EXPECT_FALSE(unruled.NeedReset()) << "a shop without a rule never resets";
}

// Exact equality holds because the manual clock does not move between making the record and
// reading it.
TEST_F(StoreProductClockTest, AClientMadeRecordStartsEveryTimeNow) {
    const Game::NewStoreProduct record;
    EXPECT_EQ(record.LastReset, Now());
    EXPECT_EQ(record.LastBuyTime, Now());
    EXPECT_EQ(record.LastFreeTime, Now());
    EXPECT_TRUE(record.IsFirstBuy());
}

} // namespace
