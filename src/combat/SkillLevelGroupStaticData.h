#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A rate of a skill level group at one level ("StaticData/SkillLevelGroupStaticData").
class SkillLevelGroupStaticData {
public:
    std::string Group;
    int Level = 0;
    float Rate = 0;

    static void InitStaticData(std::string_view text, bool force);
    // The rate of the group's row of that level, else of the row with the highest level not above it; 1 when the
    // group is empty (none) or has no such row.
    static float GetRate(std::string_view group, int level);
};
ENG_RECORD_DECLARE(SkillLevelGroupStaticData)

} // namespace Game
