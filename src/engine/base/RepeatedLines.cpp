/*
 * Add compares each message with the current run and returns the lines due now, while Flush closes
 * the run and returns any count still held.
 */
#include "engine/base/RepeatedLines.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace eng::log {

namespace {
constexpr auto kCountInterval = std::chrono::seconds(1);
} // namespace

std::string RepeatedLines::CountText(std::string_view message, std::size_t repeats) {
    return repeats == 1 ? fmt::format("{} (repeated once more)", message)
                        : fmt::format("{} (repeated {} more times)", message, repeats);
}

std::vector<RepeatedLines::Line> RepeatedLines::Add(Level level, std::string_view message, Clock::time_point now) {
    std::vector<Line> out;
    if (running_ && level == level_ && message == message_) {
        ++repeats_;
        // With the first line at 0 s and repeats at 0.4 s and 1.2 s, the second repeat writes a
        // count of 2.
        if (now - lastWritten_ >= kCountInterval) {
            out.push_back({level_, CountText(message_, repeats_)});
            repeats_ = 0;
            lastWritten_ = now;
        }
        return out;
    }
    // Must precede the assignments below, because the count line is built from the old level and
    // text.
    if (auto rest = Flush()) out.push_back(std::move(*rest));
    running_ = true;
    level_ = level;
    message_.assign(message);
    repeats_ = 0;
    lastWritten_ = now;
    out.push_back({level, message_});
    return out;
}

std::optional<RepeatedLines::Line> RepeatedLines::Flush() {
    std::optional<Line> rest;
    if (running_ && repeats_ > 0) rest = Line{level_, CountText(message_, repeats_)};
    // The same line coming next starts a new run and is written in full.
    running_ = false;
    repeats_ = 0;
    return rest;
}

} // namespace eng::log
