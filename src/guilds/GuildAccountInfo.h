#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The player's guild member record, held in the account record as the login reply gives it.
class GuildAccountInfo {
public:
    std::string _id;
};

ENG_RECORD(GuildAccountInfo, ENG_FIELD(_id))

} // namespace Game
