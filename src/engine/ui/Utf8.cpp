/*
 * Decodes and measures UTF-8 text. Next is the only forward decoder and the other functions are
 * built on it, so they agree on how malformed bytes count. It moves on by at least one byte per
 * call, which is what ends their loops.
 */
#include "engine/ui/Utf8.h"

namespace eng::ui::utf8 {

// Needs pos < text.size(), since the first byte is read unchecked.
char32_t Next(std::string_view text, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // With pos 3 and two bytes to follow, the text must hold at least 6 bytes.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        // Each following byte adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n)
        Next(text, pos);
    return n;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size();)
        n += Next(text, pos) > 0xFFFF ? 2 : 1;
    return n;
}

std::string_view TruncateUtf16(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const std::size_t u = Next(text, next) > 0xFFFF ? 2 : 1;
        // With maxUnits 3, two emoji of 2 units each keep only the first.
        if (units + u > maxUnits) break;
        units += u;
        pos = next;
    }
    return text.substr(0, pos);
}

std::size_t LastCodePointLength(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t start = text.size() - 1;
    // Step back over continuation bytes, at most three.
    for (int i = 0; i < 3 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80; ++i)
        --start;
    std::size_t pos = start;
    Next(text, pos);
    // Falling short of the end means the last byte is malformed and counts alone: "a" followed by
    // a stray 0x80 gives 1.
    return pos == text.size() ? text.size() - start : 1;
}

} // namespace eng::ui::utf8
