#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Game {

// Float-to-integer conversions for the single-precision formulas. Every conversion saturates: a value beyond
// the target range gives the nearest bound and NaN gives 0, so a bad table value never becomes undefined
// behaviour.
class FloatMath {
public:
    template <class I> static I Saturate(double value) {
        if (std::isnan(value)) {
            return 0;
        }
        if (value <= static_cast<double>(std::numeric_limits<I>::min())) {
            return std::numeric_limits<I>::min();
        }
        if (value >= static_cast<double>(std::numeric_limits<I>::max())) {
            return std::numeric_limits<I>::max();
        }
        return static_cast<I>(value);
    }
    // Toward zero.
    static int TruncToInt(float value) { return Saturate<int>(std::trunc(static_cast<double>(value))); }
    static std::int64_t TruncToInt64(float value) {
        return Saturate<std::int64_t>(std::trunc(static_cast<double>(value)));
    }
    // Toward negative infinity.
    static int FloorToInt(float value) { return Saturate<int>(std::floor(static_cast<double>(value))); }
};

} // namespace Game
