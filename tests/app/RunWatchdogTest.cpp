#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "app/RunWatchdog.h"

namespace {

using app::RunWatchdog;
using namespace std::chrono_literals;

double SecondsOf(RunWatchdog::Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

TEST(RunWatchdogTest, ActsOnceTheLimitAndTheGraceHavePassedWhileTheRunIsStuck) {
    std::promise<double> fired;
    auto seen = fired.get_future();
    const auto start = RunWatchdog::Clock::now();
    RunWatchdog watchdog(start, 0.2, [&fired](double elapsed) { fired.set_value(elapsed); });
    // The run is stuck in a frame: this thread does nothing but wait for the watchdog, on real time.
    ASSERT_EQ(seen.wait_for(10s), std::future_status::ready);
    const double elapsed = seen.get();
    const double limit = 0.2 + SecondsOf(RunWatchdog::kGrace);
    EXPECT_GE(elapsed, limit);
    // Within a second of its limit on an idle machine; a loaded one may be slow to wake the thread.
    EXPECT_LT(elapsed, limit + 3.0);
    EXPECT_GE(SecondsOf(RunWatchdog::Clock::now() - start), limit);
}

TEST(RunWatchdogTest, DoesNothingForARunThatEndedOrForNoLimit) {
    struct Case {
        const char* name;
        double limit;
        bool disarm;
    };
    for (const Case c : {Case{"disarmed before the limit", 0.1, true}, Case{"no limit", 0, false}}) {
        SCOPED_TRACE(c.name);
        std::atomic<int> calls{0};
        {
            RunWatchdog watchdog(RunWatchdog::Clock::now(), c.limit, [&calls](double) { ++calls; });
            if (c.disarm) watchdog.Disarm();
            std::this_thread::sleep_for(0.1s + RunWatchdog::kGrace + 0.3s);
        }
        EXPECT_EQ(calls.load(), 0);
    }
}

TEST(RunWatchdogTest, AStartThatHasAlreadyPassedItsLimitActsAfterTheGraceAlone) {
    std::promise<void> fired;
    auto seen = fired.get_future();
    const auto made = RunWatchdog::Clock::now();
    RunWatchdog watchdog(made - 5s, 1.0, [&fired](double) { fired.set_value(); });
    ASSERT_EQ(seen.wait_for(10s), std::future_status::ready);
    EXPECT_LT(SecondsOf(RunWatchdog::Clock::now() - made), SecondsOf(RunWatchdog::kGrace) + 3.0);
}

TEST(RunWatchdogDeathTest, GameClientsActionEndsTheProcessWithTheTimeOutsExitCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RunWatchdog watchdog(RunWatchdog::Clock::now(), 0.1, RunWatchdog::EndProcess(2));
            std::this_thread::sleep_for(30s); // a frame that does not come back
            std::exit(0);
        },
        testing::ExitedWithCode(2), "");
}

} // namespace
