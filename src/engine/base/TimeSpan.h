#pragma once

#include <compare>
#include <cstdint>

namespace eng {

// A signed length of time in 100 ns ticks. The From* factories round to the nearest tick, saturate at the
// representable range and read NaN as zero. Components (Days, Hours, ...) truncate toward zero, so every
// component of a negative span is zero or negative.
struct TimeSpan {
    std::int64_t ticks = 0;

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    static constexpr TimeSpan FromTicks(std::int64_t value) { return TimeSpan{value}; }
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);
    static constexpr TimeSpan FromHMS(int hours, int minutes, int seconds);

    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    // The absolute length (MinValue maps to MaxValue).
    constexpr TimeSpan Duration() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

constexpr TimeSpan TimeSpan::FromHMS(int hours, int minutes, int seconds) {
    return TimeSpan{hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond};
}

constexpr TimeSpan TimeSpan::Duration() const {
    return ticks >= 0 ? *this : (ticks == INT64_MIN ? MaxValue : TimeSpan{-ticks});
}

// Arithmetic saturates at MinValue / MaxValue instead of overflowing.
TimeSpan operator+(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan a);
inline TimeSpan& operator+=(TimeSpan& a, TimeSpan b) {
    return a = a + b;
}
inline TimeSpan& operator-=(TimeSpan& a, TimeSpan b) {
    return a = a - b;
}

} // namespace eng
