/*
 * Hurts fighters who touch a trigger volume, at a limited rate for each of them. Enter and stay
 * events both feed ProcessTrap, which filters the body, books the fighter's next allowed hit in
 * HitTimeMap and starts DealDamage, where the delay, damage and reactions happen. The timed trap
 * lets events through to it only while its cycle has IsShow set. The spike trap leaves the event
 * path alone and switches its collider instead, following the animator.
 */
#include "stage/TrapControl.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterDamageControl.h"
#include "combat/DamageInfo.h"
#include "combat/FlashControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/RefFields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/EffectControl.h"
#include "stage/BattleStageControl.h"
#include "stage/HPShare.h"
#include "stage/StageMissionControl.h"

namespace Game {

// HitTimeMap, FlashControl and IsShow are left out of these lists because they are filled while
// the stage runs.
ENG_RECORD_DEFINE(TrapControl, ENG_FIELD(Camp), ENG_FIELD(DamageValue), ENG_FIELD(DamageRate),
                  ENG_FIELD(DamageFrequency), ENG_FIELD(DamageDelayTime), ENG_FIELD(RepulseForce),
                  ENG_FIELD(IsShowHitAnimation), ENG_FIELD(ExplosionEffectPrefab), ENG_FIELD(AttackAnimator),
                  ENG_FIELD(AttackTriggerName), ENG_FIELD(IsDamageFlash))
ENG_RECORD_DEFINE(TimeTrapControl, ENG_FIELD(StartWaitTime), ENG_FIELD(EndWaitTime), ENG_FIELD(IsOnceDestory),
                  ENG_FIELD(ShowHideObject))
ENG_RECORD_DEFINE(SpikeTrapControl, ENG_FIELD(ChangeTime), ENG_FIELD(DamageCollider))

namespace {
CharacterControl* MainPlayer() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

bool IsAtRest(const eng::Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo(0).IsName(TrapControl::NormalState);
}
} // namespace

// ---- the base trap ----

std::int64_t TrapControl::DamageFor(std::int64_t maxHP) const {
    // A DamageValue of 50 with a DamageRate of 0.25 and 1002 maximum HP gives a share of 250.5,
    // floored to 250, and 300 in total. A negative rate floors downwards, so -250.5 becomes -251.
    const std::int64_t share = FloorToInt64(HPShare(DamageRate, maxHP));
    // The sum saturates instead of wrapping.
    if (share > 0 && DamageValue > std::numeric_limits<std::int64_t>::max() - share)
        return std::numeric_limits<std::int64_t>::max();
    if (share < 0 && DamageValue < std::numeric_limits<std::int64_t>::min() - share)
        return std::numeric_limits<std::int64_t>::min();
    return DamageValue + share;
}

void TrapControl::Start() {
    if (IsDamageFlash) FlashControl.Reset(gameObject().GetOrAddComponent<Game::FlashControl>());
}

void TrapControl::OnTriggerEnter(eng::Collider& other) {
    ProcessTrap(other);
}

// A fighter who stays in the volume sends no second entry, so this event is what repeats the
// damage; HitTimeMap sets its pace.
void TrapControl::OnTriggerStay(eng::Collider& other) {
    ProcessTrap(other);
}

bool TrapControl::IsCampAccepted(const eng::GameObject& body) const {
    const CharacterControl* main = MainPlayer();
    if (!main) return false;
    const bool onMainLayer = body.layer() == main->gameObject().layer();
    // The camp is read the opposite way to TriggerEventControl::Accepts: here PLAYER_CAMP spares
    // the main player's layer, there it requires it.
    if (Camp == CampEnum::PLAYER_CAMP) return !onMainLayer;
    if (Camp == CampEnum::ENEMY_CAMP) return onMainLayer;
    return true;
}

CharacterControl* TrapControl::FighterOf(const eng::GameObject& body) {
    if (const auto* part = body.GetComponent<CharacterControlProxy>()) return part->CharacterControl.Get();
    return body.GetComponent<CharacterControl>();
}

void TrapControl::ProcessTrap(eng::Collider& body) {
    if (!IsCampAccepted(body.gameObject())) return;
    CharacterControl* victim = FighterOf(body.gameObject());
    if (!victim || victim->IsInvincibility()) return;
    const double now = eng::Time::time();
    auto held =
        std::find_if(HitTimeMap.begin(), HitTimeMap.end(), [victim](const auto& e) { return e.first.Get() == victim; });
    // With a DamageFrequency of 1, a hit accepted at 10.0 blocks the fighter until 11.0, and 11.0
    // itself passes. The time is booked before the delay, so contacts during DamageDelayTime count
    // against the same limit.
    if (held != HitTimeMap.end() && now < held->second) return;
    if (held != HitTimeMap.end()) {
        held->second = now + DamageFrequency;
    } else {
        // Fighters that are gone can never be hurt again: their entries make room.
        std::erase_if(HitTimeMap, [](const auto& e) { return !e.first; });
        HitTimeMap.emplace_back(victim, now + DamageFrequency);
    }
    // Triggered only from rest, so further victims caught during one attack do not ask for
    // another.
    if (eng::Animator* animator = AttackAnimator.Get(); animator && IsAtRest(*animator))
        animator->SetTrigger(AttackTriggerName);
    StartCoroutine(DealDamage(eng::Ref<CharacterControl>(victim)));
}

eng::Routine TrapControl::DealDamage(eng::Ref<CharacterControl> victim) {
    if (DamageDelayTime > 0) co_yield eng::WaitSeconds{DamageDelayTime};
    // The victim may have vanished during the delay. Its position is not tested again, so a
    // fighter who has stepped out by now is still hit.
    CharacterControl* fighter = victim.Get();
    if (!fighter || !fighter->CharacterData || !fighter->CharacterDamageControl) co_return;

    eng::Vector3 away = fighter->transform().position() - transform().position();
    away.y = 0;
    // Only the horizontal direction counts: a victim 3 units away along x and 4 along z gets (6,
    // 0, 8) from a RepulseForce of 10. One straight above has no direction to normalize and gets
    // no push.
    const eng::Vector3 push = away.SqrMagnitude() > 0 ? away.Normalized() * RepulseForce : eng::Vector3{};
    auto record = std::make_shared<DamageInfo>();
    record->Damage = DamageFor(fighter->CharacterData->MaxHP());
    record->HitForce = push;
    fighter->CharacterDamageControl->DirectDamage(record, true);

    if (IsShowHitAnimation)
        if (CharacterAnimatorControl* animation = fighter->CharacterAnimatorControl()) animation->OnHit(0, false);
    if (Game::FlashControl* flash = FlashControl.Get()) flash->Flash();
    if (!ExplosionEffectPrefab.empty())
        if (const auto effect = eng::Resources::LoadTemplate(ExplosionEffectPrefab))
            EffectControl::ProcessEffectByPrefab(effect.get(), &fighter->gameObject(), true);
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && fighter == stage->MainPlayerControl.Get() && stage->StageMissionControl)
        stage->StageMissionControl->OnTrap(gameObject().name());
}

// ---- the timed trap ----

void TimeTrapControl::Start() {
    TrapControl::Start();
    SetShown(false);
}

void TimeTrapControl::OnTriggerEnter(eng::Collider& other) {
    // Waking the trap asks only for the camp and a fighter; invincibility is tested later in
    // ProcessTrap, so an invincible fighter also starts a cycle.
    if (!IsCampAccepted(other.gameObject()) || !FighterOf(other.gameObject())) return;
    if (IsShow)
        ProcessTrap(other);
    else
        StartCoroutine(ProcessCycle());
}

void TimeTrapControl::OnTriggerStay(eng::Collider& other) {
    if (IsShow) ProcessTrap(other);
}

// With the default times, a step at 10 s shows the trap from 11 s to 13 s.
eng::Routine TimeTrapControl::ProcessCycle() {
    co_yield eng::WaitSeconds{StartWaitTime};
    IsShow = true;
    SetShown(true);
    co_yield eng::WaitSeconds{EndWaitTime};
    IsShow = false;
    SetShown(false);
    if (!IsOnceDestory) co_return;
    co_yield eng::WaitEndOfFrame{};
    eng::Destroy(&gameObject());
}

void TimeTrapControl::SetShown(bool shown) {
    if (eng::GameObject* visible = ShowHideObject.Get()) visible->SetActive(shown);
}

// ---- the spike trap ----

void SpikeTrapControl::Start() {
    TrapControl::Start();
    StartCoroutine(ProcessAttack());
}

eng::Routine SpikeTrapControl::ProcessAttack() {
    for (;;) {
        // The wait comes first, so the first timed attack falls ChangeTime after the start.
        co_yield eng::WaitSeconds{ChangeTime};
        if (eng::Animator* animator = AttackAnimator.Get()) animator->SetTrigger(AttackTriggerName);
    }
}

void SpikeTrapControl::Update() {
    const eng::Animator* animator = AttackAnimator.Get();
    if (!animator) return;
    // Polled each frame, so the dangerous span follows the animation's own length. Without an
    // animator the collider keeps its state.
    if (eng::BoxCollider* volume = DamageCollider.Get()) volume->SetEnabled(!IsAtRest(*animator));
}

} // namespace Game
