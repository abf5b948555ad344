#pragma once

#include <optional>
#include <string_view>

namespace Game {

// Reading numbers from texts sent by the server or written in tables.
class NumberText {
public:
    // A decimal 32-bit integer: surrounding blanks (space, tab, line breaks) and one leading '+' or '-' are
    // accepted; anything else (letters, a decimal point, an empty text, a value outside the 32-bit range)
    // gives nullopt.
    static std::optional<int> TryParseInt(std::string_view text);
};

} // namespace Game
