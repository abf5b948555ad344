#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/SkillUpgrade": the step of a skill genre up to SkillLevel, with its cost and the fight
// value the skill is worth at that level. The columns the fight value reads; the skill screens add the rest.
class SkillUpgradeStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SkillUpgrade";

    std::string Genre;
    int SkillLevel = 0;
    int RoleLevel = 0;
    int CostMoney = 0;
    int SkillValue = 0;

    // Each row is appended to its genre's list, in table order.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The genre's rows, or null.
    static const std::vector<std::shared_ptr<SkillUpgradeStaticData>>* GetStaticDataList(std::string_view genre);
    // The first row of the genre at that skill level, or null.
    static std::shared_ptr<SkillUpgradeStaticData> GetStaticData(std::string_view genre, int skillLevel);
};
ENG_RECORD_DECLARE(SkillUpgradeStaticData)

} // namespace Game
