#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace eng {

// Texts of at most this many bytes fit every string's own buffer (the standard libraries keep 15 bytes or more).
inline constexpr std::size_t kShortTextBytes = 15;

// Constructs at `field` (storage with no live string: never made, or destroyed) the text of `size` bytes at `text`,
// `size` at most kShortTextBytes, reading kShortTextBytes bytes from `text` (the caller's buffer must hold them).
// Every step has a constant size, so the compiler makes the copy with two moves of a word and no call: neither the
// string's general constructor nor memcpy. The cut sets the length whatever it is.
[[gnu::always_inline]] inline void ConstructShortText(std::string* field, const char* text, std::size_t size) {
#if defined(__GNUC__)
    // The text lies in the caller's buffer: the constructor's test for a null text is spared.
    if (text == nullptr) __builtin_unreachable();
#endif
    std::construct_at(field, text, kShortTextBytes);
    field->erase(size);
}

} // namespace eng
