/*
 * Computes dates as a start tick count plus the seconds stepped so far, so they stand still
 * between steps. Local dates are derived from the UTC ones with a fixed offset, so the two cannot
 * drift apart.
 */
#include "engine/core/SteppedClock.h"

#include <cmath>

#include "engine/base/TimeSpan.h"

namespace eng {

SteppedClock::SteppedClock() {
    const DateTime utc = wall_.UtcNow();
    const DateTime local = wall_.LocalNow();
    SetStart(utc, static_cast<int>((local.ticks - utc.ticks) / TimeSpan::TicksPerMinute));
}

void SteppedClock::SetStart(DateTime utc, int localOffsetMinutes) {
    startTicks_.store(utc.ticks, std::memory_order_relaxed);
    offsetMinutes_.store(localOffsetMinutes, std::memory_order_relaxed);
}

DateTime SteppedClock::UtcNow() const {
    // Rounded to the nearest tick, since a sum of frame steps can land just below the exact value
    // and truncation would lose a tick.
    const auto stepped = static_cast<std::int64_t>(std::llround(RealSeconds() * TimeSpan::TicksPerSecond));
    return DateTime{startTicks_.load(std::memory_order_relaxed) + stepped, DateTime::Kind::Utc};
}

DateTime SteppedClock::LocalNow() const {
    return DateTime{UtcNow().ticks + static_cast<std::int64_t>(LocalOffsetMinutes()) * TimeSpan::TicksPerMinute,
                    DateTime::Kind::Local};
}

double WallSeconds() {
    const Clock& clock = CurrentClock();
    // Other clocks, manual ones included, answer with their own real time.
    if (const auto* stepped = dynamic_cast<const SteppedClock*>(&clock)) return stepped->WallSeconds();
    return clock.RealSeconds();
}

} // namespace eng
