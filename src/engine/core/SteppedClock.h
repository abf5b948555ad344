#pragma once

#include "engine/core/Clock.h"

namespace eng {

// Real time that moves only when told, beside the system's wall clock: a run that steps its frames without
// waiting (game-client --fast) advances it by one frame per step, so that real-time waits pass at frame speed
// while dates and the server's times stay true.
class SteppedClock final : public Clock {
public:
    double RealSeconds() const override { return seconds_; }
    DateTime UtcNow() const override { return wall_.UtcNow(); }
    DateTime LocalNow() const override { return wall_.LocalNow(); }

    void Advance(double seconds) { seconds_ += seconds; }
    // Monotonic seconds of the system clock.
    double WallSeconds() const { return wall_.RealSeconds(); }

private:
    SystemClock wall_;
    double seconds_ = 0;
};

// Monotonic seconds for network time-outs: the current engine's real time, except on a SteppedClock, where real
// time runs at frame speed and these follow the system clock instead. Tests on a ManualClock keep control of them.
double WallSeconds();

} // namespace eng
