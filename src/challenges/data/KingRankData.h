#pragma once

#include "challenges/data/KingScoreData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One row of a king-fight ranking: the player's king score and its place (1 = first).
class KingRankData : public KingScoreData {
public:
    int Rank = 0;
};

ENG_RECORD_DERIVED(KingRankData, KingScoreData, ENG_FIELD(Rank))

} // namespace Game
