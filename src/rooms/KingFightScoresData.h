#pragma once

#include <map>
#include <string>

#include "rooms/KingScoreRecord.h"

namespace Game {

// The score table a room battle keeps, one record per member by account id. So far the records and the share of
// one member; the scoring rules and the king land with the room battles.
class KingFightScoresData {
public:
    std::map<std::string, KingScoreRecord> ScoreMap;

    // The member's score divided by the sum of every member's score; 0 for an id without a record or a sum that
    // is not above 0.
    float GetDamageRate(const std::string& inScoreID) const;
};

} // namespace Game
