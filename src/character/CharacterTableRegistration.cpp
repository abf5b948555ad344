#include "character/CharacterTableRegistration.h"

#include "character/CharacterClassRefrenceStaticData.h"
#include "character/CharacterEvent.h"
#include "character/CharacterFateStaticData.h"
#include "character/CharacterLevelRefrenceStaticData.h"
#include "character/CharacterStaticData.h"
#include "content/StaticDataControl.h"
#include "roles/DateExpStaticData.h"
#include "roles/FashionStaticData.h"
#include "roles/RoleDateStaticData.h"
#include "roles/SkillUpgradeStaticData.h"
#include "runes/RuneMainAttrRefrenceStaticData.h"
#include "runes/RuneMajorAttrGroupStaticData.h"
#include "runes/RuneSetStaticData.h"
#include "runes/RuneSubAttrGroupStaticData.h"

namespace Game {

bool CharacterTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](std::string_view name, StaticDataControl::ParseEntry entry) {
        all = StaticDataControl::RegisterParseEntry(name, std::move(entry)) && all;
    };
    bind(CharacterStaticData::TableName, &CharacterStaticData::InitStaticData);
    bind(CharacterClassRefrenceStaticData::TableName, &CharacterClassRefrenceStaticData::InitStaticData);
    bind(CharacterLevelRefrenceStaticData::TableName, &CharacterLevelRefrenceStaticData::InitStaticData);
    bind(CharacterFateStaticData::TableName, &CharacterFateStaticData::InitStaticData);
    bind(CharacterEvent::TableName, &CharacterEvent::InitStaticData);
    bind(FashionStaticData::TableName, &FashionStaticData::InitStaticData);
    bind(SkillUpgradeStaticData::TableName, &SkillUpgradeStaticData::InitStaticData);
    bind(RoleDateStaticData::TableName, &RoleDateStaticData::InitStaticData);
    bind(DateExpStaticData::TableName, &DateExpStaticData::InitStaticData);
    bind(RuneSetStaticData::TableName, &RuneSetStaticData::InitStaticData);
    bind(RuneMajorAttrGroupStaticData::TableName, &RuneMajorAttrGroupStaticData::InitStaticData);
    bind(RuneMainAttrRefrenceStaticData::TableName, &RuneMainAttrRefrenceStaticData::InitStaticData);
    bind(RuneSubAttrGroupStaticData::TableName, &RuneSubAttrGroupStaticData::InitStaticData);
    return all;
}

} // namespace Game
