/*
 * Builds the event that bonus skills roll against, from either a skill or a status. The types come
 * from one of two places, a list owned by the row or a single string owned by the event, and each
 * setter switches the other off and refreshes the number form.
 */
#include "character/data/BonusSkillInfo.h"

#include <utility>

#include "character/data/CharacterData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/StatusStaticData.h"

namespace Game {

BonusSkillInfo BonusSkillInfo::CreateBySkill(const std::shared_ptr<CharacterData>& source, const SkillStaticData& skill,
                                             BonusSkillStaticData::ConditionSet conditions) {
    BonusSkillInfo info(source);
    info.TriggerTypes = conditions;
    const int element = skill.IsOverwriteByCharacter && source ? source->CharacterElement() : 0;
    // Element 0, which a missing source also gives, falls back to the skill's own types.
    if (element != 0) {
        info.SetType(std::to_string(element));
    } else {
        info.SetTypes(skill.TYPEs(), skill.TypeSet());
    }
    info.GENRE = skill.ID;
    return info;
}

BonusSkillInfo BonusSkillInfo::CreateByStatus(const std::shared_ptr<CharacterData>& source,
                                              const StatusStaticData& status,
                                              BonusSkillStaticData::ConditionSet conditions) {
    BonusSkillInfo info(source);
    info.TriggerTypes = conditions;
    info.SetTypes(status.TYPEs(), status.TypeSet());
    return info;
}

void BonusSkillInfo::SetTypes(const std::vector<std::string>& types) {
    SetTypes(types, TypeNumbers::Of(types));
}

void BonusSkillInfo::SetTypes(const std::vector<std::string>& types, const TypeNumbers& numbers) {
    // Keeps the address, not a copy: a temporary list would dangle.
    rowTypes_ = &types;
    hasOwnType_ = false;
    typeSet_ = numbers;
}

void BonusSkillInfo::SetType(std::string type) {
    // Types() looks at rowTypes_ first, so a list left here would hide the event's own type.
    rowTypes_ = nullptr;
    ownType_ = std::move(type);
    hasOwnType_ = true;
    typeSet_ = TypeNumbers::Of(ownType_);
}

} // namespace Game
