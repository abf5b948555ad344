#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// A list of type texts ("11", "8-12" split) read as numbers once, for the checks that every hit makes of it: bit n
// stands for an entry that is the number n from 0 to 63 written plainly ("7", "12"; not "07", "+7" or "-1"). Such
// a text and its number name each other one to one, so two lists of only such entries share an entry exactly when
// their bits meet.
struct TypeNumbers {
    std::uint64_t bits = 0;
    // Every entry is such a number (an empty list too).
    bool allPlain = true;

    // The number of a plainly written type from 0 to 63, or -1.
    static int PlainNumber(std::string_view type);
    static TypeNumbers Of(std::span<const std::string> types);
    // Of one type.
    static TypeNumbers Of(std::string_view type);
    // Of the decimal text of a number (an element written as its number).
    static TypeNumbers OfNumber(int number);

    bool Has(int number) const { return number >= 0 && number < 64 && ((bits >> number) & 1) != 0; }
};

} // namespace Game
