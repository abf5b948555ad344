/*
 * Draws random numbers from the shared generator and rounds or guards values, keeping no state of
 * its own.
 */
#include "core/MathHelper.h"

#include <cmath>

#include "engine/base/Random.h"

namespace Game {

int MathHelper::RandomInt(int min, int max, bool containMax) {
    if (containMax) return Generator().RangeInclusive(min, max);
    // An empty range is answered here without a draw: RandomInt(5, 5) gives 5.
    if (max <= min) return min;
    return Generator().Range(min, max);
}

double MathHelper::RandomDouble(double min, double max) {
    return (max - min) * Generator().NextDouble() + min;
}

int MathHelper::RoundToInt(float value) {
    const double v = static_cast<double>(value);
    const double lower = std::floor(v);
    const double diff = v - lower;
    double r;
    if (diff < 0.5) {
        r = lower;
    } else if (diff > 0.5) {
        r = lower + 1.0;
    } else {
        // A tie goes to the even neighbour: 2.5 has lower 2 and gives 2, 3.5 has lower 3 and gives
        // 4, and -1.5 has lower -2 and gives -2.
        r = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    return static_cast<int>(r);
}

int MathHelper::FloorToInt(float value) {
    return static_cast<int>(std::floor(static_cast<double>(value)));
}

int MathHelper::CeilToInt(float value) {
    return static_cast<int>(std::ceil(static_cast<double>(value)));
}

int MathHelper::NotZero(int value) {
    return value == 0 ? 1 : value;
}

float MathHelper::NotZero(float value) {
    return value == 0.0f ? 0.0001f : value;
}

} // namespace Game
