/*
 * Reads steady_clock, whose epoch is arbitrary, so differences between readings are what counts;
 * an empty clock falls back to it.
 */
#include "net/socket/MonotonicClock.h"

#include <chrono>

namespace Net {

std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

MonotonicClock OrSteadyClock(MonotonicClock clock) {
    if (clock) return clock;
    return &SteadyMilliseconds;
}

} // namespace Net
