#pragma once

#include <chrono>
#include <optional>

namespace app {

// The pace of a stepped run (--fast): over any stretch of wall time, game time runs at most `speedLimit` times as
// far, plus `burstSeconds` of game time. A run shorter than the burst is not held back at all; one that runs
// longer settles at the limit, and a pause (a wait for the network) earns the burst back, never more. It only
// says how long to wait before the next frame: what the frames do never depends on it.
class FastPace {
public:
    using Clock = std::chrono::steady_clock;

    struct Rule {
        double speedLimit = 50;  // game seconds per wall second; above 0
        double burstSeconds = 0; // game seconds the run may be ahead of the limit; 0 or more
    };

    // Notes a frame of `gameSeconds` that began at `frameStart`; returns the wall time before which the next frame
    // may not begin under the rule (at or before `frameStart` while the run is within its burst).
    Clock::time_point After(Clock::time_point frameStart, double gameSeconds, Rule rule);

private:
    // The first frame's start, and the wall time after it (seconds) at which the game time run so far is due at
    // the limit; kept in seconds, so that a long run adds up no rounding.
    std::optional<Clock::time_point> origin_;
    std::optional<double> due_;
};

} // namespace app
