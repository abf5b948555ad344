#pragma once

#include <functional>
#include <string>

namespace Game {

// One entry of a segmented button bar: its key (buttons of one key are selected together), its label and what
// a click on it does.
struct SelectButtonData {
    std::string Key;
    std::string Name;
    std::function<void(const SelectButtonData&)> ClickAction;
};

} // namespace Game
