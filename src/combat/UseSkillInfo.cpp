/*
 * Records a skill request with the time it was made and finds its skill row on demand, and decides
 * whether skills may act at the moment.
 */
#include "combat/UseSkillInfo.h"

#include "combat/CharacterControl.h"
#include "combat/data/SkillStaticData.h"
#include "core/TimeHelper.h"
#include "stage/BattleStageControl.h"

namespace Game {

UseSkillInfo::UseSkillInfo(std::string inSkillID, eng::Vector3 inDirection, Game::CharacterControl* inTarget)
    : Direction(inDirection), SkillID(std::move(inSkillID)), TargetCharacterControl(inTarget),
      Ticks(TimeHelper::NowTime().ticks) {}

std::shared_ptr<Game::SkillStaticData> UseSkillInfo::SkillStaticData() const {
    // A separate flag marks the lookup as done, because null is a valid result and would otherwise
    // be looked up again each time. SkillID must be final before the first call, since a later
    // change keeps the old row.
    if (!looked_) {
        _StaticData = Game::SkillStaticData::GetStaticData(SkillID);
        looked_ = true;
    }
    return _StaticData;
}

bool CheckConditionControl::CanUseSkill() {
    // The missing stage is tested first, so the battle state is asked for only when a stage
    // exists.
    return BattleStageControl::Instance() == nullptr || BattleStageControl::IsBattleGameing();
}

} // namespace Game
