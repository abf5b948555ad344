#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A friend's social-network id and name.
class FriendInfo {
public:
    std::string FBID;
    std::string FBName;
};

ENG_RECORD(FriendInfo, ENG_FIELD(FBID), ENG_FIELD(FBName))

} // namespace Game
