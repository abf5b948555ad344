#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A social-network friend's id and name, and when this player last sent the friend a gift.
class FriendInfo {
public:
    // LastGift is a day before the game clock's present time.
    FriendInfo();

    std::string FBID;
    std::string FBName;
    eng::DateTime LastGift;
};

ENG_RECORD_DECLARE(FriendInfo)

} // namespace Game
