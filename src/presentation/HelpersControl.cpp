#include "presentation/HelpersControl.h"

#include <algorithm>

#include "account/AccountData.h"
#include "challenges/FriendFightHelpManager.h"
#include "character/RoleData.h"
#include "combat/CharacterControl.h"
#include "core/GameControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "presentation/CharacterAnimatorControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

std::shared_ptr<AccountData> HelpersControl::GetCurrentAccountByRole(const RoleData& inRoleData) {
    GameControl* control = GameControl::Existing();
    auto own = control ? control->AccountData() : nullptr;
    if (own)
        for (const auto& [key, role] : own->RoleMap)
            if (role && role->_id == inRoleData._id) return own;
    const FriendFightHelpManager* friends = FriendFightHelpManager::Current();
    if (friends && friends->GameFriendFightDataList)
        for (const auto& offered : *friends->GameFriendFightDataList)
            if (offered.Role && offered.Role->_id == inRoleData._id) return offered.FightAccountData;
    return own;
}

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

void HelpersControl::OnCharacterDead(Game::CharacterControl* inCharacter) {
    const auto it = std::find_if(Helpers.begin(), Helpers.end(), [inCharacter](const auto& helper) {
        return inCharacter && helper.Get() == inCharacter;
    });
    if (it == Helpers.end()) return;
    std::rotate(it, it + 1, Helpers.end());
}

void HelpersControl::OnLevelOver() {
    for (const auto& helper : Helpers)
        if (Game::CharacterControl* fighter = helper.Get(); fighter && !fighter->IsDead())
            fighter->gameObject().SetActive(false);
}

} // namespace Game
