#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the guild skill icon table "StaticData/GuildSkillIcon": a skill's sprite, keyed by the skill's text.
class GuildSkillIconStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GuildSkillIcon";
    static constexpr std::string_view IconPath = "/Icon/Guild/";

    std::string SkillType;
    std::string Icon;

    // Without force, does nothing while rows are held; otherwise replaces them (a later row of a key replaces the
    // earlier).
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<GuildSkillIconStaticData> GetStaticData(std::string_view skillType);
    std::string IconFullName() const { return std::string(IconPath) + Icon; }
};

ENG_RECORD_DECLARE(GuildSkillIconStaticData)

} // namespace Game
