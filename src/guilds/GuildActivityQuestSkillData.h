#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// The guild activity skill levels, held in the account record as the login reply gives them.
class GuildActivityQuestSkillData {
public:
    std::string _id;

    // The attribute row of the guild activity skills for the element of the role's character row; a blank row
    // when the role has no character row. Blank for every role until the guild activity skill tables land.
    std::shared_ptr<AttributeStaticData> AttributeStaticDataByRole(const std::string& roleId) const;
};

ENG_RECORD_DECLARE(GuildActivityQuestSkillData)

} // namespace Game
