/*
 * Reads real time and dates either from the system or from a counter that is moved by hand. Both
 * clocks work in DateTime ticks of 100 ns and derive local time from their own UTC reading plus an
 * offset. Callers go through CurrentClock, which prefers the running engine's clock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"

namespace eng {

namespace {
constexpr std::int64_t kTicksPerSecond = 10'000'000;
// The DateTime tick count at the system clock's epoch: added to get a date, taken off again to get
// a time_t.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

std::int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

DateTime MakeDate(std::int64_t ticks, DateTime::Kind kind) {
    DateTime d;
    d.ticks = ticks;
    d.kind = kind;
    return d;
}
} // namespace

SystemClock::SystemClock() : startNs_(SteadyNs()) {}

double SystemClock::RealSeconds() const {
    return static_cast<double>(SteadyNs() - startNs_) / 1e9;
}

DateTime SystemClock::UtcNow() const {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return MakeDate(kUnixEpochTicks + ns / 100, DateTime::Kind::Utc);
}

DateTime SystemClock::LocalNow() const {
    DateTime utc = UtcNow();
    std::time_t secs = static_cast<std::time_t>((utc.ticks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    localtime_r(&secs, &local);
    // The offset is the one in force at that instant, so daylight saving is included.
    return MakeDate(utc.ticks + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond, DateTime::Kind::Local);
}

ManualClock::ManualClock() : utcBaseTicks_(kUnixEpochTicks + 1'767'225'600LL * kTicksPerSecond) {}

DateTime ManualClock::UtcNow() const {
    // Only the seconds advanced since the base was set count: set at second 5 and read at second
    // 7, the date is the base plus 20,000,000 ticks.
    auto elapsed = static_cast<std::int64_t>((seconds_ - utcBaseSeconds_) * kTicksPerSecond);
    return MakeDate(utcBaseTicks_ + elapsed, DateTime::Kind::Utc);
}

DateTime ManualClock::LocalNow() const {
    return MakeDate(UtcNow().ticks + static_cast<std::int64_t>(localOffsetMinutes_) * 60 * kTicksPerSecond,
                    DateTime::Kind::Local);
}

void ManualClock::SetUtcNow(DateTime utc) {
    utcBaseTicks_ = utc.ticks;
    // Without this, the time advanced before the call would be added to the new date.
    utcBaseSeconds_ = seconds_;
}

const Clock& CurrentClock() {
    // Made on the first call even when an engine runs, so its real seconds count from then.
    static SystemClock system;
    if (auto* e = Engine::TryCurrent()) return e->clock();
    return system;
}

} // namespace eng
