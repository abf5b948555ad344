#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class SkillStaticData;
class SkillUpgradeStaticData;

// A learned skill as the account holds it: the skill genre (the id of the family's first skill row) and its
// level. Skill upgrades raise Level of the record in place.
class SkillData {
public:
    std::string Genre;
    int Level = 1;

    // The skill row of the genre, or null.
    std::shared_ptr<SkillStaticData> StaticData() const;
    // The cost row of the next level (Level + 1), or null at the top level.
    std::shared_ptr<SkillUpgradeStaticData> UpgradeStaticData() const;
    // A new record of the same genre and level.
    std::shared_ptr<SkillData> Clone() const;
};

ENG_RECORD_DECLARE(SkillData)

} // namespace Game
