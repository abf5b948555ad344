/*
 * Resolves a skill record to its table rows anew on each call, so the answers follow the record's
 * current Genre and Level.
 */
#include "combat/data/SkillData.h"

#include "combat/data/SkillStaticData.h"
#include "roles/data/SkillUpgradeStaticData.h"

namespace Game {

std::shared_ptr<SkillStaticData> SkillData::StaticData() const {
    return SkillStaticData::GetStaticData(Genre);
}

std::shared_ptr<SkillUpgradeStaticData> SkillData::UpgradeStaticData() const {
    // A record at level 3 asks for the row of level 4.
    return SkillUpgradeStaticData::GetStaticData(Genre, Level + 1);
}

std::shared_ptr<SkillData> SkillData::Clone() const {
    return std::make_shared<SkillData>(*this);
}

ENG_RECORD_DEFINE(SkillData, ENG_FIELD(Genre), ENG_FIELD(Level))

} // namespace Game
