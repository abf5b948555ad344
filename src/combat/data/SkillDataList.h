#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/data/SkillData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The account's learned skills (AccountData.Skills), per role (character) id in the role's order. The records are
// shared: the skill screens upgrade them in place and RomanNumText tells them apart by identity.
class SkillDataList {
public:
    std::map<std::string, std::vector<std::shared_ptr<SkillData>>> SkillMap;

    // The first record of the role whose Genre is the genre; null when none or the role has no list.
    std::shared_ptr<SkillData> GetSkillData(const std::string& roleId, const std::string& genre) const;
    // Copies of the role's records in list order, for the caller to change; empty when the role has none.
    std::vector<std::shared_ptr<SkillData>> GetUsedSkills(const std::string& roleId) const;
    // The place of that very record in the first role list holding it, as "I" to "V"; empty text past the
    // fifth place and for a record in no list (a copy, say).
    std::string RomanNumText(const SkillData* record) const;
};

ENG_RECORD_DECLARE(SkillDataList)

} // namespace Game
