#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/SkillData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The owned-skill record of the account (AccountData.Skills): the skills each role has learned.
class SkillDataList {
public:
    // Role (character) id to its learned skills.
    std::map<std::string, std::vector<SkillData>> RoleSkills;

    // Copies of every skill record kept for the role; empty when none.
    std::vector<std::shared_ptr<SkillData>> GetUsedSkills(const std::string& characterId) const {
        std::vector<std::shared_ptr<SkillData>> out;
        auto it = RoleSkills.find(characterId);
        if (it == RoleSkills.end()) return out;
        for (const auto& skill : it->second)
            out.push_back(std::make_shared<SkillData>(skill));
        return out;
    }
};

ENG_RECORD(SkillDataList, ENG_FIELD(RoleSkills))

} // namespace Game
