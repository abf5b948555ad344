/*
 * Builds the month key from one clock reading, so year and month cannot disagree.
 */
#include "quests/data/BattlePassData.h"

#include "core/TimeHelper.h"

namespace Game {

std::string BattlePassData::GetTimeString() {
    const eng::DateTime now = TimeHelper::NowTime();
    return std::to_string(now.Year()) + "_" + std::to_string(now.Month());
}

} // namespace Game
