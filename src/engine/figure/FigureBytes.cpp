/*
 * Reads binary fields in sequence through Take, which checks the remaining length and moves the
 * offset. Failures go through Check, which stores the first reason and blocks everything after it.
 * A parser reads its fields, then calls Finish to reject leftover bytes and log the stored
 * failure.
 */
#include "engine/figure/FigureBytes.h"

#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace eng::figure {

namespace {
constexpr std::size_t kMaxName = 64;
}

bool FigureBytes::Take(std::size_t count, const std::uint8_t*& at, std::string_view what) {
    if (!ok()) return false;
    // Subtracting cannot wrap because offset_ never passes the size, whereas offset_ + count could
    // overflow. A short read leaves the offset where the field starts.
    if (bytes_.size() - offset_ < count) return Check(false, fmt::format("the bytes end inside {}", what));
    at = bytes_.data() + offset_;
    offset_ += count;
    return true;
}

bool FigureBytes::Magic(std::string_view magic) {
    const std::uint8_t* at = nullptr;
    if (!Take(magic.size(), at, "the format mark")) return false;
    return Check(std::memcmp(at, magic.data(), magic.size()) == 0, fmt::format("not a \"{}\" file", magic));
}

bool FigureBytes::U8(std::uint8_t& out) {
    const std::uint8_t* at = nullptr;
    if (!Take(1, at, "a byte")) return false;
    out = at[0];
    return true;
}

bool FigureBytes::U16(std::uint16_t& out) {
    const std::uint8_t* at = nullptr;
    if (!Take(2, at, "a 16-bit count")) return false;
    // Low byte first: bytes 0x34, 0x12 give 0x1234.
    out = static_cast<std::uint16_t>(at[0] | (at[1] << 8));
    return true;
}

bool FigureBytes::U32(std::uint32_t& out) {
    const std::uint8_t* at = nullptr;
    if (!Take(4, at, "a 32-bit number")) return false;
    // Widened before shifting, since a top byte of 0x80 or more shifted by 24 would not fit a
    // signed int.
    out = static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
          (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
    return true;
}

bool FigureBytes::F32(float& out) {
    std::uint32_t raw = 0;
    if (!U32(raw)) return false;
    out = std::bit_cast<float>(raw);
    // The value is already in out when this fails, and the offset is past it: a NaN at byte 8 is
    // reported at byte 12.
    return Check(std::isfinite(out), "a number that is not finite");
}

bool FigureBytes::Name(std::string& out) {
    std::uint8_t length = 0;
    if (!U8(length)) return false;
    if (!Check(length >= 1 && length <= kMaxName, fmt::format("a name of {} bytes (1 to {})", length, kMaxName)))
        return false;
    const std::uint8_t* at = nullptr;
    if (!Take(length, at, "a name")) return false;
    out.assign(reinterpret_cast<const char*>(at), length);
    return Check(out.find('\0') == std::string::npos, "a name with a zero byte");
}

// The reason must not be empty, because ok() takes an empty text to mean no failure.
bool FigureBytes::Check(bool condition, std::string_view reason) {
    if (!ok()) return false;
    if (condition) return true;
    error_ = std::string(reason);
    errorOffset_ = offset_;
    return false;
}

bool FigureBytes::End() {
    return Check(offset_ == bytes_.size(), fmt::format("{} bytes after the end", bytes_.size() - offset_));
}

bool FigureBytes::Finish(std::string_view kind, std::string_view name) {
    // The result can be dropped: a failure stays in error_, and an earlier one is kept.
    End();
    if (ok()) return true;
    log::Error("{} \"{}\": {}", kind, name, Error());
    return false;
}

std::string FigureBytes::Error() const {
    return ok() ? std::string() : fmt::format("{} at byte {}", error_, errorOffset_);
}

} // namespace eng::figure
