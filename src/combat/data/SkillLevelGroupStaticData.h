#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The damage rate of a skill level group at one level ("StaticData/SkillLevelGroupStaticData").
class SkillLevelGroupStaticData {
public:
    std::string Group;
    int Level = 1;
    float Rate = 1;

    static void InitStaticData(std::string_view text, bool force);
    // The group's row of that level; else, walking the group's rows back from the last in table order, the first
    // whose level is at most the asked one; else 1 (also for an empty or unknown group).
    static float GetRate(std::string_view group, int level);
    // The group's rows in table order (empty for an unknown group).
    static const std::vector<std::shared_ptr<SkillLevelGroupStaticData>>& GetGroupList(std::string_view group);
};
ENG_RECORD_DECLARE(SkillLevelGroupStaticData)

} // namespace Game
