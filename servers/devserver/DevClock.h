#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/DateTime.h"

namespace devserver {

// The server's own time (the "Utc" of every reply, the day of the sign-in and advert records, the share
// windows): the system clock, unless the client run that embeds the server gives its own. A frame-stepped run
// (game-client --fast) does, so that what the server answers follows the run's dates and not the machine's load.
// Any thread.
class DevClock {
public:
    using Source = std::function<eng::DateTime()>;

    DevClock() = delete;

    // UTC now.
    static eng::DateTime UtcNow();
    // Seconds since 1970 (UTC).
    static std::int64_t UnixSeconds();
    // The source of UtcNow from now on; none: the system clock. Clearing waits for a reading in progress, so the
    // source's owner may go away once it returns.
    static void Set(Source source);
};

} // namespace devserver
