#include "presentation/PetFollowControl.h"

#include <memory>
#include <string>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/StatusStaticData.h"
#include "engine/anim/Animator.h"

namespace Game {

bool PetFollowControl::OnPetSkill() {
    eng::GameObject* master = Master.Get();
    CharacterControl* fighter = master ? master->GetComponent<CharacterControl>() : nullptr;
    if (!fighter || !fighter->CharacterData) return false;
    const std::string status = fighter->CharacterData->PetSkillStatusID();
    if (status.empty()) return false;
    CharacterSkillControl* skills = fighter->CharacterSkillControl.Get();
    if (!skills || skills->GetCooldownTime(CharacterSkillControl::CooldownTimeType::PetSkill, status) > 0) return false;
    if (CharacterStatusControl* statuses = fighter->CharacterStatusControl.Get())
        statuses->AddStatusNoNetSync(StatusStaticData::GetStaticData(status), fighter, nullptr);
    skills->SetSkillCDTime(CharacterSkillControl::CooldownTimeType::PetSkill, status);
    if (auto* animator = gameObject().GetComponentInChildren<eng::Animator>(true)) animator->SetTrigger("Skill");
    return true;
}

} // namespace Game
