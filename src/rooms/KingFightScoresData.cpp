#include "rooms/KingFightScoresData.h"

#include <cstdint>

namespace Game {

float KingFightScoresData::GetDamageRate(const std::string& inScoreID) const {
    const auto found = ScoreMap.find(inScoreID);
    if (found == ScoreMap.end()) return 0;
    // Summed in 64 bits: many large scores never wrap the total.
    std::int64_t total = 0;
    for (const auto& [id, record] : ScoreMap)
        total += record.ScoreData.Score;
    if (total <= 0) return 0;
    return static_cast<float>(static_cast<double>(found->second.ScoreData.Score) / static_cast<double>(total));
}

} // namespace Game
