#include "presentation/HelpersControl.h"

#include "combat/CharacterControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "presentation/CharacterAnimatorControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

void HelpersControl::InitAtLevelStart() {
    Init();
}

void HelpersControl::Init() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || stage->HelpersControl) return;
    stage->HelpersControl.Reset(stage->gameObject().AddComponent<HelpersControl>());
}

void HelpersControl::Revive() {
    for (const auto& helper : Helpers) {
        Game::CharacterControl* fighter = helper.Get();
        if (!fighter) continue;
        fighter->Init(fighter->CharacterData, CampEnum::PLAYER_CAMP, true);
        fighter->ResetModel();
        fighter->ResetSpeed();
        if (CharacterAnimatorControl* control = fighter->CharacterAnimatorControl())
            if (eng::Animator* animator = control->Animator();
                animator && animator->HasParameter("Revive", eng::AnimatorParameterType::Trigger))
                animator->ResetTrigger("Revive");
    }
}

void HelpersControl::OnLevelOver() {
    for (const auto& helper : Helpers)
        if (Game::CharacterControl* fighter = helper.Get(); fighter && !fighter->IsDead())
            fighter->gameObject().SetActive(false);
}

} // namespace Game
