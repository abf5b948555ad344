#pragma once

namespace Game {

// One row of a king-fight ranking as a room's score table shows it. So far the score; kills, deaths and the
// member's picture and name land with the king fight.
class KingRankData {
public:
    int Score = 0;
};

} // namespace Game
