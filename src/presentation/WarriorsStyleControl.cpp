#include "presentation/WarriorsStyleControl.h"

#include <algorithm>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/SkillStaticData.h"
#include "combat/UseSkillInfo.h"
#include "engine/ui/Listen.h"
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
    IsAButtonHeld = true;
    if (auto* policy = Policy()) policy->OnAButtonDown();
}

void WarriorsStyleControl::OnBButtonDown() {
    if (auto* policy = Policy()) policy->OnBButtonDown();
}

void WarriorsStyleControl::OnBButtonUp() {
    if (auto* policy = Policy()) policy->OnBButtonUp();
}

void WarriorsStyleControl::OnUseSkill(const UseSkillInfo& info) {
    if (!gameObject().activeInHierarchy()) return;
    if (auto* policy = Policy()) policy->OnUseSkill(info);
}

void WarriorsStyleControl::Start() {
    MakePolicy();
    eng::ui::Listen(AButton, *this, &WarriorsStyleControl::OnAButtonClick);
    eng::ui::Listen(BButton, *this, &WarriorsStyleControl::OnBButtonClick);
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
    if (policy_) policy_->OnClose();
    policy_.reset();
    policyFighter_ = nullptr;
}

} // namespace Game
