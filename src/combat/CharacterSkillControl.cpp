#include "combat/CharacterSkillControl.h"

#include "combat/SkillStaticData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Game {

void CharacterSkillControl::Init() {
    StopAllCoroutines();
    NowUseSkill.reset();
}

void CharacterSkillControl::StopUsingSkill() {
    NowUseSkill.reset();
}

void CharacterSkillControl::StartChangeSkill() {
    eng::log::Debug("{}: change skill asked for; skills are not run yet", gameObject().name());
}

} // namespace Game
