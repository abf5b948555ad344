#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level;

// Folds a run of one line repeated in a row, as the console and the log file show it: the first line is written,
// its repeats are counted, and while they go on a line with the count is written at most once a second. What is
// still counted when another line comes is written before it (and by Flush at the end). A line is its level and
// its text. Not thread-safe: the log sink calls it under its own lock.
class RepeatedLines {
public:
    using Clock = std::chrono::steady_clock;
    struct Line {
        Level level;
        std::string text;
    };

    // The lines to write, in order, for one message logged at `now`.
    std::vector<Line> Add(Level level, std::string_view message, Clock::time_point now);
    // The count of repeats not yet written, if any; forgets the run.
    std::optional<Line> Flush();

    // The text of the count line: the message and how many times it came again since it was last written.
    static std::string CountText(std::string_view message, std::size_t repeats);

private:
    bool running_ = false;
    Level level_{};
    std::string message_;
    std::size_t repeats_ = 0;
    Clock::time_point lastWritten_{};
};

} // namespace eng::log
