#pragma once

// Helpers shared by the fuzz targets: quiet logging that still formats every message, a check that reports a
// broken invariant as a crash, and a cursor that splits one input into the pieces a target needs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include <spdlog/spdlog.h>

#include "engine/base/Log.h"

namespace gc_fuzz {

// Nothing reaches the console (millions of rejected inputs would drown the fuzzer's output), but a listener still
// receives every message, so the code that formats log text from bad input runs as in the client. Setting
// GC_FUZZ_LOGS in the environment keeps the log on, to see what a parser said about one input.
inline void QuietLogs() {
    static const bool done = [] {
        if (std::getenv("GC_FUZZ_LOGS")) return true;
        eng::log::SetLevel(eng::log::Level::Off);
        eng::log::AddListener([](eng::log::Level, std::string_view message) {
            volatile std::size_t sink = message.size();
            (void)sink;
        });
        spdlog::set_level(spdlog::level::off);
        return true;
    }();
    (void)done;
}

// A property the target checks on every input. Aborting makes libFuzzer (and the replay driver) report it.
#define GC_FUZZ_CHECK(condition)                                                                                       \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// Reads an input front to back: control bytes first, then the rest as text or bytes.
class Cursor {
public:
    Cursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next byte, 0 once the input is used up.
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // The text up to (not including) the next `separator`, or to the end; the separator is consumed.
    std::string_view TextUntil(char separator) {
        const std::string_view rest = Rest();
        const std::size_t cut = rest.find(separator);
        const std::string_view piece = rest.substr(0, cut);
        pos_ += cut == std::string_view::npos ? rest.size() : cut + 1;
        return piece;
    }

    std::string_view Rest() const { return {reinterpret_cast<const char*>(data_) + pos_, size_ - pos_}; }
    std::span<const std::uint8_t> RestBytes() const { return {data_ + pos_, size_ - pos_}; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace gc_fuzz
