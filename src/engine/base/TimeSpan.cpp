/*
 * Turns fractional counts of a unit into ticks and adds, subtracts and negates spans without
 * signed overflow. The factories differ just in the unit they hand to one shared converter. A
 * result outside the 64-bit range stops at the nearer end.
 */
#include "engine/base/TimeSpan.h"

#include <cmath>
#include <limits>

namespace eng {
namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    if (std::isnan(value)) {
        return TimeSpan::Zero;
    }
    // 1.5 seconds gives 1.5 * 10,000,000 = 15,000,000 ticks. The range is tested while the value
    // is still a double, because casting one that does not fit is undefined; infinities are caught
    // there too.
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or past it does not fit.
    if (ticks >= 9223372036854775808.0) {
        return TimeSpan::MaxValue;
    }
    if (ticks <= -9223372036854775808.0) {
        return TimeSpan::MinValue;
    }
    return TimeSpan{static_cast<std::int64_t>(ticks)};
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.ticks, b.ticks, &sum)) {
        // A sum overflows only when both signs agree, so b's sign tells which end was passed.
        return b.ticks > 0 ? TimeSpan::MaxValue : TimeSpan::MinValue;
    }
    return TimeSpan{sum};
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.ticks, b.ticks, &difference)) {
        return b.ticks < 0 ? TimeSpan::MaxValue : TimeSpan::MinValue;
    }
    return TimeSpan{difference};
}

TimeSpan operator-(TimeSpan a) {
    // INT64_MIN has no positive counterpart.
    return a.ticks == INT64_MIN ? TimeSpan::MaxValue : TimeSpan{-a.ticks};
}

} // namespace eng
