/*
 * Parses type texts into a 64-bit mask plus a flag telling whether the mask covers every entry.
 */
#include "character/data/TypeNumbers.h"

namespace Game {

int TypeNumbers::PlainNumber(std::string_view type) {
    // Length and leading zero are checked first: "0" and "12" pass, while "07" and "100" give -1.
    if (type.empty() || type.size() > 2 || (type.size() == 2 && type[0] == '0')) return -1;
    int value = 0;
    for (const char c : type) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    // Two digits reach 99, but the mask ends at bit 63.
    return value < 64 ? value : -1;
}

TypeNumbers TypeNumbers::Of(std::span<const std::string> types) {
    TypeNumbers out;
    for (const auto& type : types) {
        const int number = PlainNumber(type);
        // "3" and "12" set 8 + 4096 = 4104; adding "07" clears allPlain but keeps those bits.
        if (number < 0)
            out.allPlain = false;
        else
            out.bits |= std::uint64_t{1} << number;
    }
    return out;
}

TypeNumbers TypeNumbers::Of(std::string_view type) {
    TypeNumbers out;
    const int number = PlainNumber(type);
    if (number < 0)
        out.allPlain = false;
    else
        out.bits = std::uint64_t{1} << number;
    return out;
}

TypeNumbers TypeNumbers::OfNumber(int number) {
    // Its decimal text is plain exactly for 0 to 63.
    TypeNumbers out;
    if (number >= 0 && number < 64)
        out.bits = std::uint64_t{1} << number;
    else
        out.allPlain = false;
    return out;
}

} // namespace Game
