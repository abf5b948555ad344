#pragma once

#include <string>

namespace Game {

// The view data of one attribute line of the equipment info lists: its shown name and value, the rise or fall
// against a compared piece, whether the line plays the unlock effect when shown, and its highlight. A line with an
// empty name is a row still locked.
class AttrDisplay {
public:
    std::string Name;
    std::string Value;
    std::string IncreaseValue;
    std::string DecreaseValue;
    bool IsShowEffect = false;
    bool IsSelect = false;

    AttrDisplay() = default;
    AttrDisplay(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
};

} // namespace Game
