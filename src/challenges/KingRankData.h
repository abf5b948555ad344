#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of a king-fight ranking: the player's place and score, the fight counts, and the picture and name the
// ranking shows.
class KingRankData {
public:
    int Rank = 0;
    int Score = 0;
    int Kill = 0;
    int BossKill = 0;
    int Dead = 0;
    std::string HeadPic;
    std::string HeadFrame;
    std::string Name;
    std::string Guild;
};

ENG_RECORD(KingRankData, ENG_FIELD(Rank), ENG_FIELD(Score), ENG_FIELD(Kill), ENG_FIELD(BossKill), ENG_FIELD(Dead),
           ENG_FIELD(HeadPic), ENG_FIELD(HeadFrame), ENG_FIELD(Name), ENG_FIELD(Guild))

} // namespace Game
