/*
 * Builds a friend's identity with LastGift one day back and lists its reflected fields.
 */
#include "social/data/FriendInfo.h"

#include "core/TimeHelper.h"

namespace Game {

FriendInfo::FriendInfo() : LastGift(TimeHelper::NowTime().AddDays(-1)) {}

ENG_RECORD_DEFINE(FriendInfo, ENG_FIELD(FBID), ENG_FIELD(FBName), ENG_FIELD(LastGift))

} // namespace Game
