/*
 * Prices slot plays and picks the score of the next one from the number of plays already made
 * today, and registers the minigame's records.
 */
#include "events/data/LittleMaryRecords.h"

namespace Game {

int LittleMaryTable::PlayCost(int todayPlayTimes, bool ten) const {
    const bool first = todayPlayTimes == 0;
    // The day's free play is taken off the ten: at a PlayGold of 199, ten plays cost 1791 as the
    // day's first and 1990 later.
    if (ten) return (first ? 9 : 10) * PlayGold;
    return first ? 0 : PlayGold;
}

int LittleMaryTable::NextPlayScore(int todayPlayTimes) const {
    if (PlayScore.empty()) return 0;
    // Plays already made serve as the index of the next play: with the default scores, 0 gives 20
    // and 9 gives 50. A count of 10 or more, or a negative one, falls through to the last entry.
    if (todayPlayTimes >= 0 && static_cast<std::size_t>(todayPlayTimes) < PlayScore.size())
        return PlayScore[static_cast<std::size_t>(todayPlayTimes)];
    return PlayScore.back();
}

ENG_RECORD_DEFINE(LittleMaryTable, ENG_FIELD(TotalGold), ENG_FIELD(RewardPools), ENG_FIELD(PlayScore),
                  ENG_FIELD(ResetTime), ENG_FIELD(ResetScore), ENG_FIELD(PlayAddGold), ENG_FIELD(KeyItemID),
                  ENG_FIELD(PlayEndTime), ENG_FIELD(ResetGold), ENG_FIELD(PlayGold), ENG_FIELD(LastBestRewardPlayer),
                  ENG_FIELD(GoldRewardPlayer))
ENG_RECORD_DEFINE(LittleMaryRecord, ENG_FIELD(PoolItemDatas), ENG_FIELD(NextRefreshDropTime), ENG_FIELD(TodayPlayTimes),
                  ENG_FIELD(LastPlayTime))
ENG_RECORD_DEFINE(LittleMaryResult, ENG_FIELD(IndexList), ENG_FIELD(ScoreItem), ENG_FIELD(RewardItems),
                  ENG_FIELD(NowPlayTimes), ENG_FIELD(NowGoldPool), ENG_FIELD(NowGold), ENG_FIELD(GoldRewardPlayer))
ENG_RECORD_DEFINE(LittleMaryResetRewardPoolResult, ENG_FIELD(PoolItemDatas), ENG_FIELD(NextRefreshDropTime),
                  ENG_FIELD(NowGold), ENG_FIELD(ScoreItem), ENG_FIELD(GoldRewardPlayer))

} // namespace Game
