#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace eng {

// The clocks the engine and the game read: a monotonic real-time clock and the device wall clock (UTC and
// local). Injectable so that tests control every time rule.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since the clock was made.
    virtual double RealSeconds() const = 0;
    virtual std::int64_t MonotonicMilliseconds() const { return static_cast<std::int64_t>(RealSeconds() * 1000.0); }
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
};

// The process's clocks.
class SystemClock final : public Clock {
public:
    SystemClock();
    double RealSeconds() const override;
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;

private:
    std::int64_t startNs_;
};

// A virtual clock for tests: time moves only when told.
class ManualClock final : public Clock {
public:
    // Starts at 2026-01-01 00:00:00 UTC, local time eight hours ahead.
    ManualClock();
    double RealSeconds() const override { return seconds_; }
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;

    void Advance(double seconds) { seconds_ += seconds; }
    // Sets the wall clock (its UTC reading now); real seconds are not changed.
    void SetUtcNow(DateTime utc);
    void SetLocalOffsetMinutes(int minutes) { localOffsetMinutes_ = minutes; }

private:
    double seconds_ = 0;
    std::int64_t utcBaseTicks_;
    double utcBaseSeconds_ = 0;
    int localOffsetMinutes_ = 8 * 60;
};

// The clock of the running engine, or the system clock when none runs.
const Clock& CurrentClock();

} // namespace eng
