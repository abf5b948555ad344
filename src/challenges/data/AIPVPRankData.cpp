/*
 * Holds the reward thresholds and the steps that move a ladder record to a new set or week.
 */
#include "challenges/data/AIPVPRankData.h"

#include "core/TimeHelper.h"

namespace Game {

ENG_RECORD_DEFINE(AIPVPRankData, ENG_FIELD(GuildName), ENG_FIELD(NowFightValue), ENG_FIELD(Score), ENG_FIELD(Reward),
                  ENG_FIELD(Week), ENG_FIELD(LastResetTime), ENG_FIELD(Enemys), ENG_FIELD(Breaks))

std::optional<std::string> AIPVPRankData::RewardIDFor(int reward, int breakCount) {
    // The stage picks a single threshold, so rewards come in order: 7 breaks at stage 0 give the
    // first drop, and the second only at stage 1.
    if (reward == 0 && breakCount > 2) return ThreeDropID;
    if (reward == 1 && breakCount > 5) return SixDropID;
    if (reward == 2 && breakCount > 8) return NineDropID;
    return std::nullopt;
}

std::optional<std::string> AIPVPRankData::GetRewardID() const {
    return RewardIDFor(Reward, static_cast<int>(Breaks.size()));
}

void AIPVPRankData::ResetEnemy() {
    Reward = 0;
    Breaks.clear();
    Enemys.clear();
}

void AIPVPRankData::GotoNextLevel() {
    // A first set of 2500 is followed by one of 3500.
    NowFightValue += NextLevelFightValue;
    ResetEnemy();
}

void AIPVPRankData::Reset() {
    // NowFightValue is left alone, so the strength reached carries over.
    ResetEnemy();
    Score = 0;
    Week = TimeHelper::GetWeekOfYear(TimeHelper::NowTime());
}

} // namespace Game
