/*
 * Registers the hit's fields for reflection and resolves its skill id to a table row on each call.
 */
#include "challenges/data/AISkillDamageInfo.h"

#include "combat/data/SkillStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(AISkillDamageInfo, ENG_FIELD(Skill), ENG_FIELD(Damage), ENG_FIELD(IsCritical))

std::shared_ptr<SkillStaticData> AISkillDamageInfo::SkillStaticData() const {
    return SkillStaticData::GetStaticData(Skill);
}

} // namespace Game
