#pragma once

#include <string>

#include "engine/base/DateTime.h"

#include "engine/reflect/Reflect.h"

namespace Game {

// A friend's social-network id and name, and when this player last sent the friend a gift.
class FriendInfo {
public:
    std::string FBID;
    std::string FBName;
    eng::DateTime LastGift = eng::DateTime::MinValue;
};

ENG_RECORD(FriendInfo, ENG_FIELD(FBID), ENG_FIELD(FBName), ENG_FIELD(LastGift))

} // namespace Game
