#include "combat/CharacterDamageControl.h"

#include <algorithm>

#include "character/CharacterData.h"
#include "character/FightCalculator.h"
#include "combat/CharacterControl.h"
#include "combat/DamageInfo.h"
#include "combat/FlashControl.h"
#include "combat/StatusData.h"
#include "combat/StatusStaticData.h"
#include "engine/core/Time.h"
#include "presentation/BattleHUDControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {
Game::CharacterControl* FighterOf(eng::Component& component) {
    return component.gameObject().GetComponent<Game::CharacterControl>();
}
} // namespace

void CharacterDamageControl::Init() {
    StopAllCoroutines();
    PauseAnimationOverTime = -1;
    IsFreezeTint = false;
    hitForces_.clear();
}

eng::Vector3 CharacterDamageControl::GetAllHitForce(eng::Vector3 fallVelocity) const {
    eng::Vector3 sum{};
    for (const auto& hit : hitForces_)
        sum = sum + eng::Vector3{hit.force.x, 0, hit.force.z};
    return sum + fallVelocity;
}

void CharacterDamageControl::DamageFreeze() {
    IsFreezeTint = true;
    for (FlashControl* flash : gameObject().GetComponentsInChildren<FlashControl>(true))
        flash->Freeze();
}

void CharacterDamageControl::Update() {
    const float dt = eng::Time::deltaTime();
    for (auto& hit : hitForces_)
        hit.remaining -= dt;
    std::erase_if(hitForces_, [](const HitForce& hit) { return hit.remaining <= 0; });
}

void CharacterDamageControl::OnStatusHit(const std::shared_ptr<StatusData>& status) {
    Game::CharacterControl* fighter = FighterOf(*this);
    if (!fighter || !fighter->CharacterData || !status || fighter->IsRemotePlayer() || fighter->GNetCharacter) return;
    Game::CharacterControl* source = status->SourceCharacter.Get();
    if (!source) return;
    auto info = std::make_shared<DamageInfo>();
    info->IsBUFF = status->IsBUFF();
    info->SetSourceStatus(status);
    info->Damage = FightCalculator::CalculatStatusDamage(*fighter->CharacterData, source->CharacterData.get(), *status);
    ProcessDamage(info, true);
}

void CharacterDamageControl::ProcessDamage(const std::shared_ptr<DamageInfo>& info, bool showHitText) {
    Game::CharacterControl* fighter = FighterOf(*this);
    if (!fighter || !fighter->CharacterData || !info || fighter->IsDead()) return;
    if (info->Damage != 0) {
        info->Shell =
            fighter->CharacterData->AddHP(info->GetHPDiff(), info->GetDamageElement(fighter->CharacterData.get()));
        BattleStageControl* stage = BattleStageControl::Instance();
        if (showHitText && info->ShowHitValue && stage && stage->BattleHUDControl)
            stage->BattleHUDControl->OnShowHitValue(*info, fighter);
    }
    if (info->HitForce != eng::Vector3{}) hitForces_.push_back({info->HitForce, DefaultRepulseTime});
}

} // namespace Game
