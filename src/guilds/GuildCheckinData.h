#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// Today's guild check-in record, held in the account record as the login reply gives it.
class GuildCheckinData {
public:
    std::string _id;
    // The player checked in at the guild today.
    bool Checkined = false;
};

ENG_RECORD(GuildCheckinData, ENG_FIELD(_id), ENG_FIELD(Checkined))

} // namespace Game
