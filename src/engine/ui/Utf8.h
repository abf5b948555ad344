#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Counting helpers for UTF-8 text. Malformed bytes count as one code point each, so counts never fail.
namespace eng::ui::utf8 {

// Unicode code points.
std::size_t CodePointCount(std::string_view text);
// UTF-16 code units: code points above U+FFFF (most emoji) count 2.
std::size_t Utf16Length(std::string_view text);
// The longest prefix whose UTF-16 length is at most `maxUnits`, never splitting a code point.
std::string_view TruncateUtf16(std::string_view text, std::size_t maxUnits);
// Decodes the code point at `pos` and advances `pos`; malformed bytes decode as U+FFFD, one byte each.
char32_t Next(std::string_view text, std::size_t& pos);
// The byte length of the last code point (0 for empty text).
std::size_t LastCodePointLength(std::string_view text);

} // namespace eng::ui::utf8
