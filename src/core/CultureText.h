#pragma once

#include <string_view>

namespace Game {

// Culture-aware comparison of texts as sorted lists show them: letters compare without regard to case first, and
// only texts that differ in case alone are ordered by it, lower case before upper ("apple" < "Apple" < "banana").
// Letters outside ASCII compare by their bytes.
class CultureText {
public:
    // Negative, zero or positive as a sorts before, with or after b.
    static int Compare(std::string_view a, std::string_view b);
    static bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
};

} // namespace Game
