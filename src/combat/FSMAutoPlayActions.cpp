/*
 * Plays the main character in place of a person: it walks toward the next trigger area, casts the
 * dash and presses the on-screen A and B buttons. Each StartAction starts one coroutine that calls
 * EndAction on every way out. The stage singleton supplies the main player, the button display and
 * the trigger map; where one is missing, the lookup gives null or false and that step does
 * nothing. The dash and the buttons are limited to the main player, while walking works for other
 * fighters too.
 */
#include "combat/FSMAutoPlayActions.h"

#include <memory>

#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/FSMAIControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "core/CoroutineManager.h"
#include "core/MathHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "stage/BattleStageControl.h"
#include "stage/TriggerEventControl.h"

namespace Game {

namespace {

// Null is never the main player, so callers may pass an unchecked lookup.
bool IsMainPlayer(const CharacterControl* inFighter) {
    BattleStageControl* stage = BattleStageControl::Instance();
    return inFighter && stage && stage->MainPlayerControl.Get() == inFighter;
}

// The display's button style, which presses the buttons as the player's input does; none without a display.
WarriorsStyleControl* Buttons() {
    BattleStageControl* stage = BattleStageControl::Instance();
    BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr;
    return hud ? hud->WarriorsButtonStyle.Get() : nullptr;
}

void PressA() {
    if (WarriorsStyleControl* buttons = Buttons()) buttons->OnAButtonClick();
}

void PressB() {
    if (WarriorsStyleControl* buttons = Buttons()) buttons->OnBButtonClick();
}

} // namespace

void RegisterFSMAutoPlayActions() {
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<GoNextTriggerPos>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<UseDashSkill>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<PlayerUseSkillAction>());
}

// ---- the next trigger area ----

bool GoNextTriggerPos::GetActiveTirrger(TriggerEventControl*& outTrigger) {
    outTrigger = nullptr;
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return false;
    for (TriggerEventControl* trigger : stage->TriggerEventControlMap().Items()) {
        // Requiring the flag here lets both callers read its position without a check of their
        // own.
        if (trigger->isActiveAndEnabled() && trigger->DirectionFlag) {
            outTrigger = trigger;
            return true;
        }
    }
    return false;
}

void GoNextTriggerPos::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine GoNextTriggerPos::Process(FSMAIControl& inControl) {
    float elapsed = 0;
    CharacterControl* self = inControl.OperateCharacter.Get();
    CharacterAnimatorControl* animator = self ? self->CharacterAnimatorControl() : nullptr;
    // A fighter without an animator is not held back; the movement limit counts only when there is
    // an animator to report it.
    if (!self || self->IsDead() || (animator && animator->MotionMoveLimit())) {
        inControl.EndAction();
        co_return;
    }
    TriggerEventControl* found = nullptr;
    if (!GetActiveTirrger(found)) {
        inControl.EndAction();
        co_return;
    }
    // The area may be destroyed between frames, so the loop tests this Ref instead of the raw
    // pointer.
    const eng::Ref<TriggerEventControl> trigger(found);
    // Taken once: an area that moves later does not turn the walk.
    const eng::Vector3 direction = found->DirectionFlag->transform().position() - self->transform().position();
    while (true) {
        self = inControl.OperateCharacter.Get();
        if (!self || !trigger || !trigger->isActiveAndEnabled()) {
            inControl.EndAction();
            co_return;
        }
        // The walk is renewed every frame. With Timeout 2 it goes on for a little over 2 s of
        // scaled time, unless the area goes inactive first.
        self->Move(direction);
        co_yield nullptr;
        elapsed += eng::Time::deltaTime();
        if (elapsed > Timeout) {
            // Only the main player's own machine presses its button: a monster walking here leaves the player's
            // input alone.
            if (IsMainPlayer(inControl.OperateCharacter.Get())) PressA();
            inControl.EndAction();
            co_return;
        }
    }
}

// ---- dash ----

bool UseDashSkill::GetActiveTirrger(eng::Vector3& outPosition) {
    outPosition = eng::Vector3::zero;
    TriggerEventControl* trigger = nullptr;
    if (!GoNextTriggerPos::GetActiveTirrger(trigger)) return false;
    outPosition = trigger->DirectionFlag->transform().position();
    return true;
}

void UseDashSkill::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine UseDashSkill::Process(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    // Runs to its end without yielding, and the result of UseSkill is dropped, so a refused dash
    // is not tried again. A failed check falls through to the same EndAction.
    if (self && !self->IsDead() && IsMainPlayer(self) && self->CharacterData) {
        const auto character = self->CharacterData->CharacterStaticData();
        const auto dash = character ? character->GetChargeSkill() : nullptr;
        if (CharacterSkillControl* runner = self->CharacterSkillControl.Get(); dash && runner)
            runner->UseSkill(std::make_shared<UseSkillInfo>(dash->ID, eng::Vector3::zero, nullptr), false, false);
    }
    inControl.EndAction();
    co_return;
}

// ---- buttons ----

void PlayerUseSkillAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine PlayerUseSkillAction::Process(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    // IsMainPlayer comes first because it rejects null, so CanUseSkill is called on a real
    // fighter.
    if (!IsMainPlayer(self) || !self->CanUseSkill()) {
        inControl.EndAction();
        co_return;
    }
    int presses = 0;
    while (true) {
        // Reached after five A presses without a B. At UseSkillRate 0.2 that is about a third of
        // the runs, since 0.8 to the fifth power is 0.33.
        if (presses >= MaxPresses) {
            inControl.EndAction();
            co_return;
        }
        self = inControl.OperateCharacter.Get();
        CharacterSkillControl* runner = self ? self->CharacterSkillControl.Get() : nullptr;
        // One sweep for a skill that cannot queue the next yet; the press follows without a second look.
        if (runner && runner->IsSkillUsing() && !runner->IsCanCacheSkill()) co_yield nullptr;
        // Repeated before each press because the target may change in between.
        if (CharacterControl* target = inControl.Target()) {
            BattleStageControl* stage = BattleStageControl::Instance();
            if (GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr)
                camera->SetFocusTarget(target);
        }
        // The draw picks the button: against a rate of 0.2, a draw of 0.15 presses B and ends the
        // run, 0.5 presses A and goes on.
        if (MathHelper::RandomFloat(0.0f, 1.0f) <= UseSkillRate) {
            PressB();
            inControl.EndAction();
            co_return;
        }
        PressA();
        ++presses;
        // The wait follows the fifth press too, so a run of A presses alone takes about half a
        // second.
        co_yield std::make_shared<WaitForTime>(0.1f);
    }
}

// MaxPresses is a compile-time constant and therefore has no field here.
ENG_RECORD_DEFINE(GoNextTriggerPos, ENG_FIELD(Timeout))
ENG_RECORD_DEFINE(UseDashSkill, ENG_FIELD(Period))
ENG_RECORD_DEFINE(PlayerUseSkillAction, ENG_FIELD(UseSkillRate))

} // namespace Game
