/*
 * Orders texts by their letters with case folded, then by length, then by case. Only A to Z is
 * folded, so the result does not depend on the locale.
 */
#include "core/CultureText.h"

#include <algorithm>

namespace Game {

namespace {

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

int CultureText::Compare(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned bytes, so that bytes from 0x80 up sort after the ASCII letters even
        // where char is signed.
        const auto fa = static_cast<unsigned char>(Folded(a[i]));
        const auto fb = static_cast<unsigned char>(Folded(b[i]));
        if (fa != fb) return Sign(static_cast<int>(fa) - static_cast<int>(fb));
    }
    // Length decides before case: "Apple" comes before "apples".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Equal but for case: the first letter that differs decides, the lower-case one first.
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) return IsUpper(a[i]) ? 1 : -1;
    }
    return 0;
}

} // namespace Game
