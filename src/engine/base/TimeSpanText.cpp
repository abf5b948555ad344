/*
 * Builds a span's text from its sign and an unsigned tick count, appending the optional parts only
 * when they are needed.
 */
#include "engine/base/TimeSpanText.h"

#include <cstdint>

#include <fmt/format.h>

namespace eng {

std::string ToString(TimeSpan span) {
    // The magnitude unsigned, so that MinValue has a text too.
    const bool negative = span.ticks < 0;
    // Adding one before negating keeps the signed step in range: INT64_MIN gives INT64_MAX, and
    // the unsigned + 1 then makes 2^63.
    const std::uint64_t size =
        negative ? static_cast<std::uint64_t>(-(span.ticks + 1)) + 1 : static_cast<std::uint64_t>(span.ticks);
    const std::uint64_t days = size / TimeSpan::TicksPerDay;
    const std::uint64_t hours = size / TimeSpan::TicksPerHour % 24;
    const std::uint64_t minutes = size / TimeSpan::TicksPerMinute % 60;
    const std::uint64_t seconds = size / TimeSpan::TicksPerSecond % 60;
    // For -15,000,000 ticks this is 5,000,000 beside 1 second, so the text is "-00:00:01.5000000".
    const std::uint64_t fraction = size % TimeSpan::TicksPerSecond;
    std::string text = negative ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

} // namespace eng
