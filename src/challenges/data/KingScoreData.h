#pragma once

#include <string>
#include <vector>

#include "challenges/data/KingScore.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A player's king score with the name, fight value, guild and roles the ranking shows.
class KingScoreData : public KingScore {
public:
    std::string Name;
    int FightValue = 0;
    std::string Guild;
    std::vector<std::string> RoleIDs;

    // The score belongs to a week: false while the last update lies in the game clock's week; otherwise the score
    // starts again at 0 and the result is true.
    bool ResetScore(eng::DateTime inLastUpdateTime);
};

ENG_RECORD_DERIVED(KingScoreData, KingScore, ENG_FIELD(Name), ENG_FIELD(FightValue), ENG_FIELD(Guild),
                   ENG_FIELD(RoleIDs))

} // namespace Game
