/*
 * Turns a map of skill levels into a single attribute row: each listed skill is looked up in the
 * skill table by id, filtered by element, and its group's row is added to a running sum, scaled by
 * level. A role id is first resolved to its character's element.
 */
#include "guilds/data/GuildActivityQuestSkillData.h"

#include <utility>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "guilds/data/GuildActivityQuestSkillStaticData.h"

namespace Game {

int GuildActivityQuestSkillData::Level(const std::string& skillId) const {
    const auto found = SkillLv.find(skillId);
    return found == SkillLv.end() ? 0 : found->second;
}

std::shared_ptr<AttributeStaticData> GuildActivityQuestSkillData::AttributeStaticDataByElement(int element) const {
    AttributeData sum;
    for (const auto& [id, level] : SkillLv) {
        const auto skill = GuildActivityQuestSkillStaticData::GetStaticData(id);
        if (!skill || level <= 0) continue;
        // A skill of element 0 counts whatever element is asked for: with element 2, skills of
        // element 0 and 2 are added and one of element 3 is left out.
        if (skill->Element == 0 || skill->Element == element)
            sum.CalculateAttr(skill->AttributeStaticData(), static_cast<float>(level));
    }
    return std::move(sum).TakeRow();
}

std::shared_ptr<AttributeStaticData>
GuildActivityQuestSkillData::AttributeStaticDataByRole(const std::string& roleId) const {
    const auto character = CharacterStaticData::GetStaticData(roleId);
    if (!character) return std::make_shared<AttributeStaticData>();
    return AttributeStaticDataByElement(character->Element);
}

ENG_RECORD_DEFINE(GuildActivityQuestSkillData, ENG_FIELD(_id), ENG_FIELD(SkillLv))

} // namespace Game
