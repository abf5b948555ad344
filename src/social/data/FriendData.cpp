/*
 * Builds a friend record whose last login starts as now, and lists its fields for reflection.
 */
#include "social/data/FriendData.h"

#include "core/TimeHelper.h"

namespace Game {

FriendData::FriendData() : LastLogin(TimeHelper::NowTime()) {}

ENG_RECORD_DEFINE(FriendData, ENG_FIELD(AID), ENG_FIELD(Name), ENG_FIELD(HeadPic), ENG_FIELD(HeadFrame),
                  ENG_FIELD(FightValue), ENG_FIELD(LastLogin), ENG_FIELD(FriendInfo))

} // namespace Game
