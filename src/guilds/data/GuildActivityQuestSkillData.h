#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// The account's guild activity skill levels, held in the account record: the login reply may carry them and both
// skill requests replace them. A skill missing from SkillLv is at level 0.
class GuildActivityQuestSkillData {
public:
    std::string _id;
    // Skill id to level.
    std::map<std::string, int> SkillLv;

    // The level of the skill; 0 when it is not listed.
    int Level(const std::string& skillId) const;
    // A new attribute row: every listed skill with a table row whose element is 0 or this element, its row scaled
    // by its level (integer attributes rounded down).
    std::shared_ptr<AttributeStaticData> AttributeStaticDataByElement(int element) const;
    // AttributeStaticDataByElement of the element of the role's character row; a new blank row when the role has
    // no character row.
    std::shared_ptr<AttributeStaticData> AttributeStaticDataByRole(const std::string& roleId) const;
};

ENG_RECORD_DECLARE(GuildActivityQuestSkillData)

} // namespace Game
