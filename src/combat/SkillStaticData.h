#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the skill table, as far as items and attributes read it.
class SkillStaticData {
public:
    std::string ID;
    std::string SKILL_NAME;
    std::string TYPEs;
    std::string LevelGroup;

    static void InitStaticData(std::string_view text, bool force);
    // The row of that id, or null.
    static std::shared_ptr<SkillStaticData> GetStaticData(const std::string& id);
};
ENG_RECORD_DECLARE(SkillStaticData)

} // namespace Game
