#pragma once

#include <cstdint>
#include <functional>

namespace Game {

// The progress interface the pack and LZMA coders report through. SetProgress passes the coder's two counts on
// unchanged; SetProgressPercent passes a total and a processed count, in that order.
class LZMAProgress {
public:
    using Delegate = std::function<void(std::int64_t, std::int64_t)>;

    LZMAProgress() = default;
    explicit LZMAProgress(Delegate progressDelegate) : m_ProgressDelegate(std::move(progressDelegate)) {}

    void SetProgress(std::int64_t first, std::int64_t second) const {
        if (m_ProgressDelegate) m_ProgressDelegate(first, second);
    }
    void SetProgressPercent(std::int64_t total, std::int64_t processed) const {
        if (m_ProgressDelegate) m_ProgressDelegate(total, processed);
    }

    Delegate m_ProgressDelegate;
};

} // namespace Game
