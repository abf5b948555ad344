#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A friend record, held in the account record as the login reply gives it.
class FriendData {
public:
    std::string _id;
};

ENG_RECORD(FriendData, ENG_FIELD(_id))

} // namespace Game
