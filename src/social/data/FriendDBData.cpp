/*
 * Builds the player's record with a gift time one day back and lists its fields for reflection.
 */
#include "social/data/FriendDBData.h"

#include "core/TimeHelper.h"

namespace Game {

FriendDBData::FriendDBData() : LastGetGift(TimeHelper::NowTime().AddDays(-1)) {}

ENG_RECORD_DEFINE(FriendDBData, ENG_FIELD(_id), ENG_FIELD(FBName), ENG_FIELD(GetGift), ENG_FIELD(LastGetGift),
                  ENG_FIELD(InviteRewards), ENG_FIELD(Friends))

} // namespace Game
