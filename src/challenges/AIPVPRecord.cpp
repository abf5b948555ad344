/*
 * Registers the record's reflected fields and starts Time at the game clock's now.
 */
#include "challenges/AIPVPRecord.h"

#include "core/TimeHelper.h"

namespace Game {

ENG_RECORD_DEFINE(AIPVPRecord, ENG_FIELD(Result), ENG_FIELD(Time), ENG_FIELD(Order))

AIPVPRecord::AIPVPRecord() : Time(TimeHelper::NowTime()) {}

} // namespace Game
