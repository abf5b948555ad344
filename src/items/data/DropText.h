#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Splitting of the drop tables' list texts: ids separated by "-", tag queries of alternatives separated by "|".
// Nothing is trimmed and empty parts are kept.
class DropText {
public:
    static std::vector<std::string> Split(std::string_view text, char separator);
    static std::vector<std::string> SplitDash(std::string_view text) { return Split(text, '-'); }
};

} // namespace Game
