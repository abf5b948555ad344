#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The guild boss records, held in the account record as the login reply gives them.
class GuildBossContainer {
public:
    std::string _id;
};

ENG_RECORD(GuildBossContainer, ENG_FIELD(_id))

} // namespace Game
