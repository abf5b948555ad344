#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// Today's guild check-in record, held in the account record as the login reply gives it.
class GuildCheckinData {
public:
    std::string _id;
};

ENG_RECORD(GuildCheckinData, ENG_FIELD(_id))

} // namespace Game
