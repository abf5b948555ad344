#include "app/FastPace.h"

#include <algorithm>

namespace app {

FastPace::Clock::time_point FastPace::After(Clock::time_point frameStart, double gameSeconds, Rule rule) {
    if (!origin_) origin_ = frameStart;
    const double now = std::chrono::duration<double>(frameStart - *origin_).count();
    // The run may be at most the burst ahead of the limit: time spent waiting earns that much back, never more.
    const double earliest = now - rule.burstSeconds / rule.speedLimit;
    due_ = std::max(due_.value_or(earliest), earliest) + gameSeconds / rule.speedLimit;
    return *origin_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*due_));
}

} // namespace app
