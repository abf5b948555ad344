/*
 * Cuts a text at each separator, giving one part more than there are separators.
 */
#include "items/data/DropText.h"

namespace Game {

std::vector<std::string> DropText::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        // After a trailing separator start equals the text length, which substr accepts, so "a-"
        // gives "a" and "".
        start = at + 1;
    }
}

} // namespace Game
