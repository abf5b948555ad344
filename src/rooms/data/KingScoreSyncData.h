#pragma once

#include <map>
#include <memory>
#include <string>

#include "challenges/data/KingScore.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The score sync the room server sends under "ScoreMap": each member's shown values by member id.
class KingScoreSyncData {
public:
    std::map<std::string, std::shared_ptr<KingScore>> ScoreMap;

    // The member's score; -1 when the id is absent.
    int GetScore(const std::string& inScoreID) const;
};

ENG_RECORD(KingScoreSyncData, ENG_FIELD(ScoreMap))

} // namespace Game
