/*
 * Defines the record's one field and hands out a newly made attribute row on each call, whatever
 * the role.
 */
#include "guilds/GuildActivityQuestSkillData.h"

#include "character/AttributeStaticData.h"

namespace Game {

std::shared_ptr<AttributeStaticData>
GuildActivityQuestSkillData::AttributeStaticDataByRole(const std::string& /*roleId*/) const {
    return std::make_shared<AttributeStaticData>();
}

ENG_RECORD_DEFINE(GuildActivityQuestSkillData, ENG_FIELD(_id))

} // namespace Game
