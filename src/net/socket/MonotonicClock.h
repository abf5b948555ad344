#pragma once

#include <cstdint>
#include <functional>

namespace Net {

// Milliseconds on a monotonic clock. Objects with time limits take one so that tests can move time by hand.
using MonotonicClock = std::function<std::int64_t()>;

// std::chrono::steady_clock in milliseconds.
std::int64_t SteadyMilliseconds();

// The given clock, or SteadyMilliseconds when none is given.
MonotonicClock OrSteadyClock(MonotonicClock clock);

} // namespace Net
