/*
 * Computes a share of HP as a double and brings it into 64-bit integers by a chosen rounding, with
 * Saturate as the last step of both roundings.
 */
#include "stage/HPShare.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Game {

namespace {
std::int64_t Saturate(double whole) {
    // 2^63 is exactly representable; everything at or above it saturates.
    constexpr double high = 9223372036854775808.0;
    if (std::isnan(whole)) return 0;
    if (whole >= high) return std::numeric_limits<std::int64_t>::max();
    // The lowest value, -2^63, fits and passes; casting anything beyond the range would be
    // undefined.
    if (whole < -high) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}
} // namespace

double HPShare(float rate, std::int64_t maxHP) {
    if (!std::isfinite(rate)) return 0;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, rate);
    // Stays the plain widened float should the text conversion fail.
    double decimal = rate;
    if (written.ec == std::errc{}) std::from_chars(text, written.ptr, decimal);
    return decimal * static_cast<double>(maxHP);
}

// Differs from truncation only below zero: -2.5 gives -3 here and -2 there.
std::int64_t FloorToInt64(double value) {
    return Saturate(std::floor(value));
}

std::int64_t TruncateToInt64(double value) {
    return Saturate(std::trunc(value));
}

} // namespace Game
