#include "presentation/PetFollowControl.h"

#include <memory>
#include <string>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/StatusStaticData.h"
#include "engine/anim/Animator.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"

namespace Game {

namespace {

CharacterControl* MasterFighter(const eng::Ref<eng::GameObject>& inMaster) {
    eng::GameObject* master = inMaster.Get();
    return master ? master->GetComponent<CharacterControl>() : nullptr;
}

} // namespace

bool PetFollowControl::OnPetSkill() {
    CharacterControl* fighter = MasterFighter(Master);
    if (!fighter || !fighter->CharacterData) return false;
    const std::string status = fighter->CharacterData->PetSkillStatusID();
    if (status.empty()) return false;
    CharacterSkillControl* skills = fighter->CharacterSkillControl.Get();
    if (!skills || skills->GetCooldownTime(CharacterSkillControl::CooldownTimeType::PetSkill, status) > 0) return false;
    // A room fighter's pet skill runs when the room answers, on every client alike.
    if (GNetCharacter* net = fighter->GNetCharacter.Get()) {
        if (GNetSkillCharacter* replica = NetSkillCharacterOf(net)) replica->CmdPetSkill();
    } else {
        ProcessPetSkill();
    }
    skills->SetSkillCDTime(CharacterSkillControl::CooldownTimeType::PetSkill, status);
    if (auto* animator = gameObject().GetComponentInChildren<eng::Animator>(true)) animator->SetTrigger("Skill");
    return true;
}

void PetFollowControl::ProcessPetSkill() {
    CharacterControl* fighter = MasterFighter(Master);
    if (!fighter || !fighter->CharacterData) return;
    const std::string status = fighter->CharacterData->PetSkillStatusID();
    if (status.empty()) return;
    if (CharacterStatusControl* statuses = fighter->CharacterStatusControl.Get())
        statuses->AddStatusNoNetSync(StatusStaticData::GetStaticData(status), fighter, nullptr);
}

} // namespace Game
