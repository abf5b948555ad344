/*
 * Turns one contact with the main player into a heal and a timed rest. OnTriggerEnter filters the
 * contact, marks the pickup used, switches its volume off and sends the heal through the player's
 * damage control; Recover waits and then undoes those steps. IsUsed is the state the two share.
 */
#include "stage/BloodObjectControl.h"

#include <memory>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/DamageInfo.h"
#include "core/MiscSetting.h"
#include "engine/anim/Animator.h"
#include "engine/assets/RefFields.h"
#include "engine/physics/SphereCollider.h"
#include "presentation/EffectControl.h"
#include "stage/BattleStageControl.h"
#include "stage/HPShare.h"

namespace Game {

// The fraction is dropped: 0.5 of 5001 is 2500.5 and heals 2500, and 0.5 of 1 heals 0.
std::int64_t BloodObjectControl::HealFor(std::int64_t maxHP) const {
    return TruncateToInt64(HPShare(AddHP_percent, maxHP));
}

void BloodObjectControl::OnTriggerEnter(eng::Collider& other) {
    if (IsUsed) return;
    BattleStageControl* stage = BattleStageControl::Instance();
    CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    // These early returns leave IsUsed false, so a rejected contact costs nothing and a later one
    // can still heal.
    if (!main || other.gameObject().GetComponent<CharacterControl>() != main || main->IsDead()) return;
    if (!main->CharacterData || main->CharacterData->IsFullHP() || !main->CharacterDamageControl) return;
    IsUsed = true;
    SetVolumeEnabled(false);

    // A negative damage restores HP.
    auto record = std::make_shared<DamageInfo>();
    // With a maximum of 1000 and a share of 0.5, Damage is -500.
    record->Damage = -HealFor(main->CharacterData->MaxHP());
    main->CharacterDamageControl->DirectDamage(record, true);
    EffectControl::ProcessEffect(MiscSetting::Instance().OnBloodObjectEffect, &main->gameObject(), true);
    if (IsOnce) {
        SetAnimatorTrigger("use");
        if (eng::GameObject* effect = BloodObjectEffect.Get()) effect->SetActive(false);
    }
    StartCoroutine(Recover());
}

eng::Routine BloodObjectControl::Recover() {
    co_yield eng::WaitSeconds{RecoverTime};
    // Cleared before the volume comes back, so a contact that follows is not turned away.
    IsUsed = false;
    SetAnimatorTrigger("recover");
    if (eng::GameObject* effect = BloodObjectEffect.Get()) effect->SetActive(true);
    SetVolumeEnabled(true);
}

void BloodObjectControl::SetVolumeEnabled(bool enabled) {
    if (auto* volume = gameObject().GetComponent<eng::SphereCollider>()) volume->SetEnabled(enabled);
}

void BloodObjectControl::SetAnimatorTrigger(const char* trigger) {
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetTrigger(trigger);
}

ENG_RECORD_DEFINE(BloodObjectControl, ENG_FIELD(AddHP_percent), ENG_FIELD(RecoverTime), ENG_FIELD(BloodObjectEffect),
                  ENG_FIELD(IsOnce))

} // namespace Game
