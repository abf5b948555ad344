/*
 * Answers the UTC time from a replaceable source kept behind one mutex, with the system clock as
 * the fallback.
 */
#include "devserver/DevClock.h"

#include <mutex>

namespace devserver {

namespace {

struct ClockSource {
    std::mutex mutex;
    DevClock::Source source;
};

ClockSource& Held() {
    static ClockSource held;
    return held;
}

} // namespace

eng::DateTime DevClock::UtcNow() {
    ClockSource& held = Held();
    std::lock_guard lock(held.mutex);
    // The source runs while the mutex is held, so it must not call DevClock itself.
    return held.source ? held.source() : eng::DateTime::SystemUtcNow();
}

std::int64_t DevClock::UnixSeconds() {
    return UtcNow().ToUnixSeconds();
}

void DevClock::Set(Source source) {
    ClockSource& held = Held();
    std::lock_guard lock(held.mutex);
    held.source = std::move(source);
}

} // namespace devserver
