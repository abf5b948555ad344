/*
 * Ties each table's name to the static function that parses its text, so the registry can fill the
 * tables by name. A local helper does each registration and folds the results into the one flag
 * that is returned.
 */
#include "character/CharacterTableRegistration.h"

#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterEvent.h"
#include "character/data/CharacterFateStaticData.h"
#include "character/data/CharacterLevelRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "content/StaticDataControl.h"
#include "roles/data/DateExpStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "roles/data/RoleDateStaticData.h"
#include "roles/data/SkillUIListStaticData.h"
#include "roles/data/SkillUpgradeStaticData.h"
#include "roles/data/StarStaticData.h"

namespace Game {

bool CharacterTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](std::string_view name, StaticDataControl::ParseEntry entry) {
        // The registration stands to the left of && so that it runs even after an earlier failure.
        // With the flag first, one false would short-circuit and leave the remaining tables
        // unbound. Once false, the flag stays false.
        all = StaticDataControl::RegisterParseEntry(name, std::move(entry)) && all;
    };
    bind(CharacterStaticData::TableName, &CharacterStaticData::InitStaticData);
    bind(CharacterClassRefrenceStaticData::TableName, &CharacterClassRefrenceStaticData::InitStaticData);
    bind(CharacterLevelRefrenceStaticData::TableName, &CharacterLevelRefrenceStaticData::InitStaticData);
    bind(CharacterFateStaticData::TableName, &CharacterFateStaticData::InitStaticData);
    bind(CharacterEvent::TableName, &CharacterEvent::InitStaticData);
    bind(FashionStaticData::TableName, &FashionStaticData::InitStaticData);
    bind(SkillUpgradeStaticData::TableName, &SkillUpgradeStaticData::InitStaticData);
    bind(SkillUIListStaticData::TableName, &SkillUIListStaticData::InitStaticData);
    bind(StarStaticData::TableName, &StarStaticData::InitStaticData);
    bind(RoleDateStaticData::TableName, &RoleDateStaticData::InitStaticData);
    bind(DateExpStaticData::TableName, &DateExpStaticData::InitStaticData);
    return all;
}

} // namespace Game
