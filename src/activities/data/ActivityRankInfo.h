#pragma once

#include <string>

namespace Game {

// One row of an event's ranking board: the place, the player's head picture and frame ids, names and the value
// ranked.
class ActivityRankInfo {
public:
    int Rank = 0;
    std::string HeadPic;
    std::string HeadFrame;
    std::string Name;
    std::string GName;
    float Value = 0;
};

} // namespace Game
