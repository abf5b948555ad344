/*
 * Ties the combat tables' names to their parse functions and gives the shared services a way to
 * look up a bonus skill's value. The lookup goes through a callback, so the shared services need
 * not be handed the table itself.
 */
#include "character/FightTableRegistration.h"

#include <optional>

#include "character/data/BattleBuffStaticData.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/SharedServices.h"
#include "combat/data/HitCRTStaticData.h"
#include "combat/data/RoleSoundStaticData.h"
#include "combat/data/SkillLevelGroupStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "content/StaticDataControl.h"
#include "pets/data/PetLevelRefrenceStaticData.h"

namespace Game {

bool FightTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](const char* name, StaticDataControl::ParseEntry entry) {
        // Registers before it tests the flag, so one failure does not stop the later tables from
        // being bound.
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
    // The row is looked up at each call, so the callback can be set before the table is loaded. An
    // unknown id gives no value instead of 0, which keeps it distinct from a skill worth 0.
    SharedServices::SetBonusSkillValueSource([](const std::string& id) -> std::optional<float> {
        const auto row = BonusSkillStaticData::GetStaticData(id);
        return row ? std::optional<float>(row->SkillValue) : std::nullopt;
    });
    return all;
}

} // namespace Game
