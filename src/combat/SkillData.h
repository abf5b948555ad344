#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A learned skill: the skill id (Genre) and its level.
class SkillData {
public:
    std::string Genre;
    int Level = 0;
};

ENG_RECORD(SkillData, ENG_FIELD(Genre), ENG_FIELD(Level))

} // namespace Game
