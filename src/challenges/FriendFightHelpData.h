#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// Today's record of the friends already borrowed as stage helpers, as the end-of-stage reply gives it.
class FriendFightHelpData {
public:
    std::string _id;
    // The names of the friends used today.
    std::vector<std::string> List;
};

ENG_RECORD(FriendFightHelpData, ENG_FIELD(_id), ENG_FIELD(List))

} // namespace Game
