#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Clock.h"

namespace eng {

// Time that moves only when told: a run that steps its frames without waiting (game-client --fast) advances it by
// one frame per step, so that real-time waits pass at frame speed. Its dates move with it too: they start at the
// system clock's time when the clock is made (or where SetStart puts them) and advance with the steps, so that
// every date a run reads is its start date plus the game time it has run, whatever the machine's load. Reading
// it is safe from any thread (an embedded server answers on the run's dates); Advance and SetStart belong to the
// thread that steps the frames.
class SteppedClock final : public Clock {
public:
    SteppedClock();

    double RealSeconds() const override { return seconds_.load(std::memory_order_relaxed); }
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;

    void Advance(double seconds) { seconds_.store(RealSeconds() + seconds, std::memory_order_relaxed); }
    // The dates start here: UtcNow() is `utc` plus the seconds stepped so far (a replay starts where its record
    // did); local dates keep the given offset from UTC.
    void SetStart(DateTime utc, int localOffsetMinutes);
    // The UTC date at zero steps and the local offset, as a record keeps them.
    DateTime StartUtc() const { return DateTime{startTicks_.load(std::memory_order_relaxed), DateTime::Kind::Utc}; }
    int LocalOffsetMinutes() const { return offsetMinutes_.load(std::memory_order_relaxed); }
    // Monotonic seconds of the system clock.
    double WallSeconds() const { return wall_.RealSeconds(); }

private:
    SystemClock wall_;
    std::atomic<double> seconds_{0};
    std::atomic<std::int64_t> startTicks_{0};
    std::atomic<int> offsetMinutes_{0};
};

// Monotonic seconds for network time-outs: the current engine's real time, except on a SteppedClock, where real
// time runs at frame speed and these follow the system clock instead. Tests on a ManualClock keep control of them.
double WallSeconds();

} // namespace eng
