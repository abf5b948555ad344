#pragma once

#include <string>

#include "challenges/KingRankData.h"

namespace Game {

// One room member's entry of a room's score table: the member's id and the values shown for it.
class KingScoreRecord {
public:
    std::string ScoreID;
    KingRankData ScoreData;
};

} // namespace Game
