#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

class SkillStaticData;

// One trigger of a skill ("StaticData/SKILL_TRIGGER"): the damage terms of its hits.
class SkillTriggerStaticData {
public:
    std::string ID;
    std::string SKILL_ID;
    float DMG_RATE = 0;
    int DMG_CONSTANT = 0;
    float DMG_MaxHpRate = 0;
    int MaxDamageRate = 0;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<SkillTriggerStaticData> GetStaticData(const std::string& id);

    // The skill row of SKILL_ID, or null.
    std::shared_ptr<Game::SkillStaticData> SkillStaticData() const;
};
ENG_RECORD_DECLARE(SkillTriggerStaticData)

} // namespace Game
