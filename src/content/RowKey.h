#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace Game {

namespace row_key_detail {
// The n bytes (one to two words long) as two overlapping words each side: the first word and the last.
template <class Word> [[gnu::always_inline]] inline bool SameWords(const char* x, const char* y, std::size_t n) {
    Word x0, x1, y0, y1;
    std::memcpy(&x0, x, sizeof(Word));
    std::memcpy(&x1, x + n - sizeof(Word), sizeof(Word));
    std::memcpy(&y0, y, sizeof(Word));
    std::memcpy(&y1, y + n - sizeof(Word), sizeof(Word));
    return ((x0 ^ y0) | (x1 ^ y1)) == 0;
}
} // namespace row_key_detail

// Whether a kept row still has the key its holder names. The keys are short ids ("1001", "ST_BURN"): up to 16
// bytes they are compared in words, before a call to the library's compare would answer; the holders ask on every
// read of the row. Always inline: with many callers in a batch gcc would call it otherwise, costing more than the
// compare itself.
[[gnu::always_inline]] inline bool SameRowKey(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    if (n > 16) return std::memcmp(x, y, n) == 0;
    if (n >= 8) return row_key_detail::SameWords<std::uint64_t>(x, y, n);
    if (n >= 4) return row_key_detail::SameWords<std::uint32_t>(x, y, n);
    for (std::size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

} // namespace Game
