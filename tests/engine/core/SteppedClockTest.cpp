/*
 * Checks a clock whose date is its start date plus the steps fed to Advance. One test sets the
 * start and the offset, lets real time pass, then steps through one second and compares the UTC
 * and local dates. The other brackets the default start between two readings of the system clock.
 */
#include "engine/core/SteppedClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/base/TimeSpan.h"

namespace eng {
namespace {

TEST(SteppedClockTest, DatesMoveWithTheStepsAndNotWithTheWallClock) {
    SteppedClock clock;
    const auto start = DateTime::FromYMDHMS(2026, 3, 1, 23, 59, 59, 0, DateTime::Kind::Utc);
    ASSERT_TRUE(start);
    clock.SetStart(*start, 8 * 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(clock.UtcNow().ticks, start->ticks) << "wall time passed, no step";
    EXPECT_EQ(clock.RealSeconds(), 0.0);
    for (int i = 0; i < 60; ++i)
        clock.Advance(1.0 / 60.0);
    // Sixty steps of 1/60 s add up to about one second but not exactly, as 1/60 has no exact
    // binary form, hence the 10 ticks of slack.
    EXPECT_NEAR(static_cast<double>(clock.UtcNow().ticks - start->ticks), TimeSpan::TicksPerSecond, 10.0);
    EXPECT_EQ(clock.UtcNow().kind, DateTime::Kind::Utc);
    EXPECT_EQ(clock.LocalNow().ticks - clock.UtcNow().ticks, 8 * TimeSpan::TicksPerHour);
    EXPECT_EQ(clock.LocalNow().Day(), 2) << "eight hours ahead, past midnight";
    EXPECT_EQ(clock.StartUtc().ticks, start->ticks);
    EXPECT_EQ(clock.LocalOffsetMinutes(), 8 * 60);
}

TEST(SteppedClockTest, StartsAtTheSystemDateWithTheSystemOffset) {
    const SystemClock system;
    const DateTime before = system.UtcNow();
    const SteppedClock clock;
    const DateTime after = system.UtcNow();
    EXPECT_GE(clock.UtcNow().ticks, before.ticks);
    EXPECT_LE(clock.UtcNow().ticks, after.ticks);
    // The two readings are taken at slightly different moments, so their difference is only close
    // to the true offset; the one-minute tolerance below absorbs that.
    const std::int64_t offset = system.LocalNow().ticks - system.UtcNow().ticks;
    EXPECT_NEAR(static_cast<double>(clock.LocalOffsetMinutes()),
                static_cast<double>(offset) / static_cast<double>(TimeSpan::TicksPerMinute), 1.0);
}

} // namespace
} // namespace eng
