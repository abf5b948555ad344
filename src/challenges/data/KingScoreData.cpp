/*
 * Zeroes the score when the last update's week number differs from the current one, and reports
 * whether it did.
 */
#include "challenges/data/KingScoreData.h"

#include "core/TimeHelper.h"

namespace Game {

bool KingScoreData::ResetScore(eng::DateTime inLastUpdateTime) {
    if (TimeHelper::GetWeekOfYear(inLastUpdateTime) == TimeHelper::GetWeekOfYear(TimeHelper::NowTime())) return false;
    Score = 0;
    return true;
}

} // namespace Game
