#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class SkillStaticData;

// One recorded hit of a stored-team fight: the skill played and the damage it deals, as the server decided it.
class AISkillDamageInfo {
public:
    std::string Skill;
    int Damage = 0;
    bool IsCritical = false;

    // The skill's table row; null when the id has none.
    std::shared_ptr<Game::SkillStaticData> SkillStaticData() const;
};

ENG_RECORD_DECLARE(AISkillDamageInfo)

} // namespace Game
