#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/FastPace.h"

namespace app_test {
namespace {

using app::FastPace;
using Clock = FastPace::Clock;
using Seconds = std::chrono::duration<double>;

constexpr double kFrame = 1.0 / 60;

// A run paced by FastPace on a made-up wall clock: each frame takes `frameCost` of wall time, the next begins once
// the pace allows it, and a pause may come before a frame (a wait for the network).
struct PacedRun {
    std::vector<double> starts; // the wall second each frame began at
    double gameSeconds = 0;
};

struct PaceCase {
    const char* name;
    FastPace::Rule rule;
    double frameCost;   // wall seconds a frame takes
    double wallSeconds; // how long the run goes on
    double pauseEvery;  // game seconds between pauses; 0: none
    double pauseLength; // wall seconds of each pause
};

PacedRun RunPaced(const PaceCase& c) {
    FastPace pace;
    PacedRun run;
    const Clock::time_point origin{};
    double now = 0;
    double nextPause = c.pauseEvery;
    while (now < c.wallSeconds) {
        if (c.pauseEvery > 0 && run.gameSeconds >= nextPause) {
            now += c.pauseLength;
            nextPause += c.pauseEvery;
        }
        run.starts.push_back(now);
        const Clock::time_point start = origin + std::chrono::duration_cast<Clock::duration>(Seconds(now));
        const Clock::time_point due = pace.After(start, kFrame, c.rule);
        run.gameSeconds += kFrame;
        now = std::max(now + c.frameCost, Seconds(due - origin).count());
    }
    return run;
}

class FastPaceTest : public ::testing::TestWithParam<PaceCase> {};

std::string PaceCaseName(const ::testing::TestParamInfo<PaceCase>& param) {
    return param.param.name;
}

// Over every stretch of frames, game time is at most the limit times the wall time plus the burst (and the frame
// that ends the stretch); and the pace holds a run back no more than that: a run that could go faster reaches
// the bound within a frame.
TEST_P(FastPaceTest, GameTimeKeepsWithinTheLimitAndTheBurstOverEveryStretchAndUsesThem) {
    const PaceCase& c = GetParam();
    const PacedRun run = RunPaced(c);
    const auto& t = run.starts;
    ASSERT_GT(t.size(), 10u);
    // Stretches from every 997th frame, to every later frame.
    double tightest = 1e9;
    for (std::size_t i = 0; i < t.size(); i += 997)
        for (std::size_t j = i + 1; j < t.size(); ++j) {
            const double game = static_cast<double>(j - i) * kFrame;
            const double allowed = c.rule.speedLimit * (t[j] - t[i]) + c.rule.burstSeconds + 1e-6;
            ASSERT_LE(game, allowed + kFrame) << "frames " << i << " to " << j;
            tightest = std::min(tightest, allowed - game);
        }
    // From the start the bound is met: no more game time could have run by the end, short of the frame cost.
    const double cpuGame = c.wallSeconds / c.frameCost * kFrame;
    const double boundGame = c.rule.speedLimit * t.back() + c.rule.burstSeconds;
    if (c.pauseEvery == 0) {
        EXPECT_GE(run.gameSeconds + 2 * kFrame, std::min(cpuGame, boundGame));
    }
    EXPECT_LT(tightest, kFrame + 1e-6) << "some stretch came within a frame of the bound";
}

INSTANTIATE_TEST_SUITE_P(, FastPaceTest,
                         ::testing::Values(
                             // A long idle run at 3,000 game seconds a wall second: the burst, then the limit.
                             PaceCase{"LongRunSettlesAtTheLimit", {50, 120}, 1.0 / 180'000, 30, 0, 0},
                             // Room play: the limit from the first frame, today's cap.
                             PaceCase{"NoBurstIsTheLimitFromTheStart", {50, 0}, 1.0 / 180'000, 5, 0, 0},
                             // Waits for the network earn the burst back, never more than the burst.
                             PaceCase{"PausesEarnTheBurstBackOnly", {50, 120}, 1.0 / 180'000, 60, 200, 7},
                             PaceCase{"ShortPausesEarnPartOfIt", {50, 120}, 1.0 / 180'000, 30, 30, 0.2},
                             // The wall clock's own pace.
                             PaceCase{"WallClockPace", {1, 0}, 1.0 / 10'000, 3, 0, 0}),
                         PaceCaseName);

TEST(FastPaceRunTest, ARunShorterThanTheBurstIsNeverHeldBack) {
    FastPace pace;
    const Clock::time_point start = Clock::now();
    // 120 game seconds of frames at the same wall instant: none waits; the next one waits a frame at the limit.
    for (int frame = 0; frame < 7200; ++frame)
        ASSERT_LE(pace.After(start, kFrame, {50, 120}), start) << "frame " << frame;
    EXPECT_NEAR(Seconds(pace.After(start, kFrame, {50, 120}) - start).count(), kFrame / 50, 1e-6);
}

TEST(FastPaceRunTest, WithoutABurstEachFrameWaitsItsShareOfTheLimitAfterItsStart) {
    FastPace pace;
    const Clock::time_point start = Clock::now();
    EXPECT_NEAR(Seconds(pace.After(start, kFrame, {50, 0}) - start).count(), kFrame / 50, 1e-9);
    // A frame that begins late owes nothing for the time before it.
    const Clock::time_point late = start + std::chrono::seconds(5);
    EXPECT_NEAR(Seconds(pace.After(late, kFrame, {50, 0}) - late).count(), kFrame / 50, 1e-9);
}

} // namespace
} // namespace app_test
