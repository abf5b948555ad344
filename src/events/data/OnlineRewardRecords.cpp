/*
 * Registers the online-time progress record, whose constructor reads the game clock each time one
 * is made.
 */
#include "events/data/OnlineRewardRecords.h"

#include "core/TimeHelper.h"

namespace Game {

ENG_RECORD_DEFINE(OnlineRewardRecord, ENG_FIELD(TableID), ENG_FIELD(RewardTimes), ENG_FIELD(StepEndTime))

OnlineRewardRecord::OnlineRewardRecord() : StepEndTime(TimeHelper::NowTime()) {}

} // namespace Game
