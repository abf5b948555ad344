/*
 * Holds the ladder state for display and leaves the reward thresholds to AIPVPRankData.
 */
#include "challenges/data/AIPVPEnemyInfo.h"

#include "account/data/AccountInfo.h"
#include "challenges/data/AIPVPRankData.h"

namespace Game {

ENG_RECORD_DEFINE(AIPVPEnemyInfo, ENG_FIELD(NowFightValue), ENG_FIELD(Score), ENG_FIELD(Reward), ENG_FIELD(Rank),
                  ENG_FIELD(Enemys), ENG_FIELD(Breaks))

void AIPVPEnemyInfo::SetInfo(const AIPVPRankData& data) {
    // Rank, Enemys and Breaks stay as they are, so GetRewardID then pairs the new stage with the
    // Breaks already held.
    NowFightValue = data.FightValue;
    Score = data.Score;
    Reward = data.Reward;
}

std::optional<std::string> AIPVPEnemyInfo::GetRewardID() const {
    return AIPVPRankData::RewardIDFor(Reward, static_cast<int>(Breaks.size()));
}

} // namespace Game
