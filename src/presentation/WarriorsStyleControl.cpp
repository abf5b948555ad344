#include "presentation/WarriorsStyleControl.h"

#include <algorithm>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/SkillStaticData.h"
#include "combat/UseSkillInfo.h"
#include "engine/ui/Listen.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/NormalStylePolicy.h"
#include "stage/BattleStageControl.h"

namespace Game {

void BattleSkillPointUI::DisplaySkillPoint(const UseSkillInfo& info, int index, bool isBButton, float showTime) {
    history_.push_back({info.SkillID, index, isBButton, showTime});
}

Game::CharacterControl* WarriorsStyleControl::CharacterControl() {
    if (fighterSet_) return fighter_.Get();
    auto* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

void WarriorsStyleControl::SetCharacterControl(Game::CharacterControl* fighter) {
    fighter_ = fighter;
    fighterSet_ = true;
    MakePolicy();
}

IWarriorsStylePolicy* WarriorsStyleControl::Policy() {
    if (!policy_) MakePolicy();
    return policy_.get();
}

void WarriorsStyleControl::MakePolicy() {
    Game::CharacterControl* fighter = CharacterControl();
    if (policy_ && policyFighter_.Get() == fighter) return;
    if (policy_) policy_->OnClose();
    // The collect-skill policy for fighters with a collect skill lands with battle presentation.
    policy_ = std::make_unique<NormalStylePolicy>(this);
    policyFighter_ = fighter;
}

bool WarriorsStyleControl::UseSkill(const std::string& skillId, bool forced) {
    Game::CharacterControl* fighter = CharacterControl();
    const auto skill = SkillStaticData::GetStaticData(skillId);
    if (!fighter || !fighter->CharacterSkillControl || !skill) return false;
    if (!GameCameraControl::GetNowSelect() && !skill->CancelAutoSelectTarget) {
        BattleStageControl* stage = BattleStageControl::Instance();
        if (Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr)
            camera->CameraTargetControl->SelectNewTarget();
    }
    auto info = std::make_shared<UseSkillInfo>(skillId, fighter->AttackDirection(skill.get()),
                                               GameCameraControl::GetNowSelect());
    return fighter->CharacterSkillControl->UseSkill(info, false, forced);
}

int WarriorsStyleControl::GetNextNormalSkillStep(const std::string& skillId) {
    Game::CharacterControl* fighter = CharacterControl();
    if (!fighter || !fighter->CharacterData) return 0;
    const auto& list = fighter->CharacterData->NormalSkillList();
    const auto it = std::find(list.begin(), list.end(), skillId);
    if (it == list.end()) return 0;
    const auto next = static_cast<std::size_t>(it - list.begin()) + 1;
    return next >= list.size() ? 0 : static_cast<int>(next);
}

void WarriorsStyleControl::OnAButtonDown() {
    if (auto* policy = Policy()) policy->OnAButtonDown();
}

void WarriorsStyleControl::OnAButtonPress() {
    IsAButtonHeld = true;
    OnAButtonDown();
}

void WarriorsStyleControl::OnBButtonDown() {
    if (auto* policy = Policy()) policy->OnBButtonDown();
}

void WarriorsStyleControl::OnBButtonUp() {
    if (auto* policy = Policy()) policy->OnBButtonUp();
}

void WarriorsStyleControl::OnUseSkill(const UseSkillInfo& info) {
    if (!gameObject().activeInHierarchy()) return;
    if (Game::BattleHUDControl* hud = BattleHUDControl()) hud->OnUseSkill(info.SkillID);
    if (auto* policy = Policy()) policy->OnUseSkill(info);
}

Game::BattleHUDControl* WarriorsStyleControl::BattleHUDControl() {
    if (auto* hud = gameObject().GetComponentInParent<Game::BattleHUDControl>()) return hud;
    auto* stage = BattleStageControl::Instance();
    return stage ? stage->BattleHUDControl.Get() : nullptr;
}

void WarriorsStyleControl::Start() {
    MakePolicy();
    if (AButton) {
        eng::ui::Listen(AButton->onPress, *this, &WarriorsStyleControl::OnAButtonPress);
        eng::ui::Listen(AButton->onRelease, *this, &WarriorsStyleControl::OnAButtonUp);
    }
    if (BButton) {
        eng::ui::Listen(BButton->onPress, *this, &WarriorsStyleControl::OnBButtonDown);
        eng::ui::Listen(BButton->onRelease, *this, &WarriorsStyleControl::OnBButtonUp);
    }
}

void WarriorsStyleControl::OnAButtonClick() {
    OnAButtonDown();
    OnAButtonUp();
}

void WarriorsStyleControl::OnBButtonClick() {
    OnBButtonDown();
    OnBButtonUp();
}

void WarriorsStyleControl::Update() {
    MakePolicy();
    Game::CharacterControl* fighter = CharacterControl();
    CharacterSkillControl* runner = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    if (IsAButtonHeld && runner && (!runner->IsSkillUsing() || runner->IsCanCacheSkill())) policy_->OnAButtonDown();
    policy_->Update();
}

void WarriorsStyleControl::OnDisable() {
    IsAButtonHeld = false;
    if (policy_) policy_->OnClose();
    policy_.reset();
    policyFighter_ = nullptr;
}

} // namespace Game
