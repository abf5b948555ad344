#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The guild activity skill levels, held in the account record as the login reply gives them.
class GuildActivityQuestSkillData {
public:
    std::string _id;
};

ENG_RECORD(GuildActivityQuestSkillData, ENG_FIELD(_id))

} // namespace Game
