#pragma once

#include <string>
#include <string_view>

namespace Game {

// A player's own text (a name, a chat line) with its rich-text tags removed, so that it cannot restyle or close the
// colour tags a screen wraps around it. Every screen that shows player names or chat text in a rich-text control
// (chat rows, the lobby's marquees, winner lists) passes them through here.
std::string PlayerText(std::string_view text);

} // namespace Game
