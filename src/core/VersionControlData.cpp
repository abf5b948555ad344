/*
 * Maps three fields for reflection and stamps each new record with the game clock.
 */
#include "core/VersionControlData.h"

#include "core/TimeHelper.h"

namespace Game {

ENG_RECORD_DEFINE(VersionControlData, ENG_FIELD(ID), ENG_FIELD(IsOpen), ENG_FIELD(OpenTime))

VersionControlData::VersionControlData() : OpenTime(TimeHelper::NowTime()) {}

} // namespace Game
