#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// A row of "StaticData/GuildActivityQuestSkill": a guild activity skill, the element of the roles it applies to
// (0: every role), the attribute group that one level adds, its highest level, icon and description.
class GuildActivityQuestSkillStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GuildActivityQuestSkill";

    std::string ID;
    int Element = 0;
    std::string AttributeGroupID;
    int MaxLv = 0;
    std::string Icon;
    std::string Info;

    // The summed row of the attribute group; a new blank row when the group gives nothing.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;

    // Without force, does nothing while rows are held; otherwise replaces them.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<GuildActivityQuestSkillStaticData> GetStaticData(std::string_view id);
    // Every row, in table order.
    static const std::vector<std::shared_ptr<GuildActivityQuestSkillStaticData>>& Rows();
};
ENG_RECORD_DECLARE(GuildActivityQuestSkillStaticData)

// A row of "StaticData/GuildActivityQuestSkillLevel", shared by every skill: the contribution points paid to reach
// `Level` from the level below.
class GuildActivityQuestSkillLevelStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GuildActivityQuestSkillLevel";

    int Level = 0;
    int Cost = 0;

    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<GuildActivityQuestSkillLevelStaticData> GetStaticData(int level);
};
ENG_RECORD_DECLARE(GuildActivityQuestSkillLevelStaticData)

} // namespace Game
