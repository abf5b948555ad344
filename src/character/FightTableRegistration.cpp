#include "character/FightTableRegistration.h"

#include <optional>

#include "character/BattleBuffStaticData.h"
#include "character/BonusSkillStaticData.h"
#include "character/SharedServices.h"
#include "combat/HitCRTStaticData.h"
#include "combat/RoleSoundStaticData.h"
#include "combat/SkillLevelGroupStaticData.h"
#include "combat/SkillStaticData.h"
#include "combat/SkillTriggerStaticData.h"
#include "combat/StatusStaticData.h"
#include "content/StaticDataControl.h"
#include "pets/PetLevelRefrenceStaticData.h"

namespace Game {

bool FightTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](const char* name, StaticDataControl::ParseEntry entry) {
        all = StaticDataControl::RegisterParseEntry(name, std::move(entry)) && all;
    };
    bind("StaticData/SKILL", &SkillStaticData::InitStaticData);
    bind("StaticData/SKILL_TRIGGER", &SkillTriggerStaticData::InitStaticData);
    bind("StaticData/SkillEffectTriggerStaticData", &SkillEffectTriggerStaticData::InitStaticData);
    bind("StaticData/STATUS", &StatusStaticData::InitStaticData);
    bind("StaticData/SkillLevelGroupStaticData", &SkillLevelGroupStaticData::InitStaticData);
    bind("StaticData/BONUS_SKILL", &BonusSkillStaticData::InitStaticData);
    bind("StaticData/BattleBuff", &BattleBuffStaticData::InitStaticData);
    bind("StaticData/PetLevelRefrence", &PetLevelRefrenceStaticData::InitStaticData);
    bind("StaticData/HitCRT", &HitCRTStaticData::InitStaticData);
    bind("StaticData/RoleSound", &RoleSoundStaticData::InitStaticData);
    SharedServices::SetBonusSkillValueSource([](const std::string& id) -> std::optional<float> {
        const auto row = BonusSkillStaticData::GetStaticData(id);
        return row ? std::optional<float>(row->SkillValue) : std::nullopt;
    });
    return all;
}

} // namespace Game
