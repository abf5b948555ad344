/*
 * Carries out the attack steps of the battle AI: casting at the target, seeking out and hitting a
 * breakable, retrying power-up or pet skills, and adding power value. Apart from the last,
 * StartAction hands the work to a coroutine that has to reach EndAction on each way out. Fighter,
 * target and breakable can vanish during a wait, so they are looked up again through the control
 * or a Ref after yielding. A refused cast is not an error: it is tried again after a short wait
 * until a limit passes.
 */
#include "combat/FSMAttackActions.h"

#include <memory>
#include <string>

#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/AIUtility.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/FSMAIControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "core/CoroutineManager.h"
#include "core/DebugInfoSetting.h"
#include "core/MathHelper.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/PetFollowControl.h"
#include "stage/BattleStageControl.h"
#include "stage/BreakObjectControl.h"

namespace Game {

namespace {

// The fire clip's length on the fighter's animator; negative without the clip.
float FireClipLength(CharacterControl& inFighter, const SkillStaticData& inSkill) {
    CharacterAnimatorControl* animator = inFighter.CharacterAnimatorControl();
    eng::Animator* engine = animator ? animator->Animator() : nullptr;
    const auto clip = engine && !inSkill.ANIMATON_FIRE.empty() ? engine->FindClip(inSkill.ANIMATON_FIRE) : nullptr;
    // Minus 1 rather than 0 marks a missing clip, so a clip of length 0 still counts as found.
    return clip ? clip->length() : -1.0f;
}

} // namespace

// RetrySkillFSMAction is left out because it is abstract and cannot be created; its record lends
// TimeOut to the two actions derived from it.
void RegisterFSMAttackActions() {
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<AttackFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<AttackBreakObjectAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<PowerUpSkillFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<PetSkillFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<PowerUpAction>());
}

// ---- attack ----

std::shared_ptr<SkillStaticData> AttackFSMAction::GetSkill(FSMAIControl& inControl, int inIndex, bool IsNormalSkill) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    return self ? AIUtility::GetSkill(*self, inIndex, IsNormalSkill) : nullptr;
}

bool AttackFSMAction::Attack(CharacterControl& inSource, CharacterControl* inTarget, eng::Vector3 inDirection,
                             const SkillStaticData& inSkill) const {
    CharacterSkillControl* runner = inSource.CharacterSkillControl.Get();
    if (!runner) return false;
    return runner->UseSkill(std::make_shared<UseSkillInfo>(inSkill.ID, inDirection, inTarget), false, IsForceUseSkill);
}

void AttackFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine AttackFSMAction::Process(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    CharacterControl* target = inControl.Target();
    if (!self || (NeedTarget && (!target || target->IsDead() || !target->Visible()))) {
        inControl.EndAction();
        co_return;
    }
    const bool debug = DebugInfoSetting::Instance().ShowAIAttack;
    if (debug) {
        eng::log::Debug("========== AI Attack ==========");
        const auto row = self->CharacterData ? self->CharacterData->CharacterStaticData() : nullptr;
        eng::log::Debug("{}", row ? row->CHAR_NAME() : std::string());
    }
    // Held by shared_ptr for the whole coroutine, so the row stays alive across the waits that
    // still read its times.
    const std::shared_ptr<SkillStaticData> skill = GetSkill(inControl, SkillIndex, IsNormalSkill);
    if (debug) {
        if (!skill) {
            eng::log::Debug("技能找不到!!");
            eng::log::Debug("Skill Index: {}", SkillIndex);
        }
        eng::log::Debug("========== End ==========");
    }
    if (!skill) {
        inControl.EndAction();
        co_return;
    }

    // The fighter's own facing is the fallback: it is used when IsFaceToTarget is off, and also
    // when it is on but there is no target.
    eng::Vector3 direction = self->transform().forward();
    if (IsFaceToTarget) {
        if (target) direction = target->transform().position() - self->transform().position();
        direction = direction.Normalized();
        direction.y = 0;
    }
    // Applied after aiming, so the fighter turns to the offset direction as well: with
    // AttackRotation 180 it faces away from the target and casts that way.
    direction = eng::Quaternion::AngleAxis(AttackRotation, eng::Vector3::up) * direction;
    if (IsFaceToTarget) {
        auto turning = inControl.CoroutineManager.StartCoroutine(MonsterRotation(inControl, direction));
        co_yield turning;
    }
    self = inControl.OperateCharacter.Get();
    if (!self) {
        inControl.EndAction();
        co_return;
    }
    self->Move(eng::Vector3::zero);

    float counter = 0;
    // The target is read again for each try, while the direction stays as computed before the
    // turn. A refusal adds one frame's duration, not the 0.1 s waited: at a steady 60 frames a
    // second and TimeOut 10, about 600 refusals, some 60 s, pass before giving up. Without a
    // target the first refusal ends the action, even when NeedTarget is off.
    while (!Attack(*self, inControl.Target(), direction, *skill)) {
        co_yield std::make_shared<WaitForTime>(0.1f);
        counter += eng::Time::deltaTime();
        self = inControl.OperateCharacter.Get();
        if (counter > TimeOut || !inControl.Target() || !self) {
            inControl.EndAction();
            co_return;
        }
    }

    // A fixed length replaces the wait for the skill: ForceUsingTime 0.5 with a 2 s fire clip ends
    // the action after 1 s, without the clip after 0.5 s, whether or not the skill is still
    // running.
    if (ForceUsingTime > 0) {
        const float clip = FireClipLength(*self, *skill);
        co_yield std::make_shared<WaitForTime>(clip >= 0 ? ForceUsingTime * clip : ForceUsingTime);
        inControl.EndAction();
        co_return;
    }
    co_yield std::make_shared<WaitForTime>(skill->USING_TIME);
    co_yield std::make_shared<WaitForTime>(skill->CAST_TIME);
    // Reset so that refused casts do not shorten the wait for the running skill. Passing TimeOut
    // here ends the action but does not stop the skill.
    counter = 0;
    while (true) {
        self = inControl.OperateCharacter.Get();
        CharacterSkillControl* runner = self ? self->CharacterSkillControl.Get() : nullptr;
        if (!runner || !runner->IsSkillUsing()) break;
        co_yield nullptr;
        counter += eng::Time::deltaTime();
        if (counter > TimeOut) break;
    }
    inControl.EndAction();
}

// ---- breakables ----

void AttackBreakObjectAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

BreakObjectControl* AttackBreakObjectAction::GetBreakObj() const {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return nullptr;
    if (!FindFuzzyMatch) {
        // An exact name whose breakable is already broken gives none, while the fuzzy search below
        // passes over broken matches and goes on to the next entry.
        BreakObjectControl* exact = stage->BreakObjectMap().Find(FindMatchName);
        return exact && exact->Blood >= 1 ? exact : nullptr;
    }
    for (const auto& entry : stage->BreakObjectMap().Entries()) {
        BreakObjectControl* candidate = entry.item.Get();
        if (candidate && entry.name.find(FindMatchName) != std::string::npos && candidate->Blood > 0) return candidate;
    }
    return nullptr;
}

bool AttackBreakObjectAction::Attack(CharacterControl& inSource, eng::Vector3 inDirection,
                                     const SkillStaticData& inSkill) {
    CharacterSkillControl* runner = inSource.CharacterSkillControl.Get();
    return runner && runner->UseSkill(std::make_shared<UseSkillInfo>(inSkill.ID, inDirection), false, false);
}

// Awaits the approach and the attack as separate coroutines. Those two just return when they give
// up, so calling EndAction stays the job of this routine.
eng::Routine AttackBreakObjectAction::Process(FSMAIControl& inControl) {
    float elapsed = 0;
    BreakObjectControl* found = GetBreakObj();
    while (!found && elapsed <= Timeout) {
        elapsed += eng::Time::deltaTime();
        co_yield nullptr;
        found = GetBreakObj();
    }
    // The child coroutines test this Ref after their waits; the raw pointer is from here on just
    // compared with null.
    eng::Ref<BreakObjectControl> target(found);
    if (found && elapsed <= Timeout) {
        // Passed by value, so time used in the approach is not charged to the attack. With Timeout
        // 5 and 2 s of searching, the approach may take about 3 s more, and the attack's retries
        // count from 2 s again.
        auto approach = inControl.CoroutineManager.StartCoroutine(TrackBreakObj(inControl, target, elapsed));
        co_yield approach;
    }
    if (!found || elapsed > Timeout) {
        inControl.EndAction();
        co_return;
    }
    auto attack = inControl.CoroutineManager.StartCoroutine(AttackBreakObj(inControl, target, elapsed));
    co_yield attack;
    inControl.EndAction();
}

eng::Routine AttackBreakObjectAction::TrackBreakObj(FSMAIControl& inControl, eng::Ref<BreakObjectControl> inBreakObj,
                                                    float inElapsed) {
    // Drawn once per approach, so repeated side steps go the same way relative to the fighter's
    // facing; a draw of 0 gives no side step.
    const eng::Vector3 side{static_cast<float>(MathHelper::RandomInt(-2, 2, true)), 0, 0};
    // Squared to compare with SqrMagnitude without a root: TrackDistance 5 gives 25.
    const float arrival = TrackDistance * TrackDistance;
    eng::Vector3 last{};
    while (true) {
        CharacterControl* self = inControl.OperateCharacter.Get();
        if (!self) co_return;
        if (inElapsed > Timeout || !inBreakObj) {
            self->Move(eng::Vector3::zero);
            co_return;
        }
        eng::Vector3 d = inBreakObj->transform().position() - self->transform().position();
        if (!self->CanMove()) {
            co_yield nullptr;
            self = inControl.OperateCharacter.Get();
            if (!self) co_return;
        }
        if (d.SqrMagnitude() < arrival) {
            self->Move(eng::Vector3::zero);
            co_return;
        }
        d = d.Normalized();
        // Not getting anywhere: step aside (a boss keeps its line).
        if (!self->IsBoss && (self->transform().position() - last).SqrMagnitude() <= 0.15f)
            d = d + self->transform().rotation() * side;
        self->Move(d);
        inElapsed += 0.25f;
        // Taken right before the wait, so the next pass measures the ground covered in one 0.25 s
        // step. The 0.15 limit is a squared distance, about 0.39 units; covering no more than that
        // counts as stuck.
        last = self->transform().position();
        co_yield std::make_shared<WaitForTime>(0.25f);
    }
}

eng::Routine AttackBreakObjectAction::AttackBreakObj(FSMAIControl& inControl, eng::Ref<BreakObjectControl> inBreakObj,
                                                     float inElapsed) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (!self || !inBreakObj) co_return;
    // The number itself is the id unless the character's list has that position: SkillIndex 2
    // gives the third entry of a four-entry list, but the id "2" when the list holds two.
    std::string id = std::to_string(SkillIndex);
    const auto row = self->CharacterData ? self->CharacterData->CharacterStaticData() : nullptr;
    if (row && IsCharacterSkillList && SkillIndex >= 0 &&
        static_cast<std::size_t>(SkillIndex) < row->SkillList().size())
        id = row->SkillList()[static_cast<std::size_t>(SkillIndex)];
    const std::shared_ptr<SkillStaticData> skill = SkillStaticData::GetStaticData(id);
    if (!skill) co_return;
    eng::Vector3 direction = (inBreakObj->transform().position() - self->transform().position()).Normalized();
    direction.y = 0;
    auto turning = inControl.CoroutineManager.StartCoroutine(MonsterRotation(inControl, direction));
    co_yield turning;
    // The direction is already fixed, so the breakable is not looked at again. Here the seconds
    // waited are counted: starting from 0 with Timeout 5, the 17th refusal brings the count to 5.1
    // and gives up.
    while (true) {
        self = inControl.OperateCharacter.Get();
        if (!self) co_return;
        if (Attack(*self, direction, *skill)) break;
        co_yield std::make_shared<WaitForTime>(0.3f);
        inElapsed += 0.3f;
        if (inElapsed > Timeout) co_return;
    }
    // This wait is left out of inElapsed, so a long skill does not use up the limit for the
    // polling below.
    co_yield std::make_shared<WaitForTime>(skill->USING_TIME + skill->CAST_TIME);
    while (true) {
        self = inControl.OperateCharacter.Get();
        CharacterSkillControl* runner = self ? self->CharacterSkillControl.Get() : nullptr;
        if (!runner || !runner->IsSkillUsing()) co_return;
        co_yield std::make_shared<WaitForTime>(0.1f);
        inElapsed += 0.1f;
        if (inElapsed > Timeout) co_return;
    }
}

// ---- power-up and pet skills ----

void RetrySkillFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

// A missing fighter is treated as a refused try and the count goes on. The target is checked
// although the cast is not given one, so a fighter without a target gets one try before the action
// ends.
eng::Routine RetrySkillFSMAction::Process(FSMAIControl& inControl) {
    float counter = 0;
    while (true) {
        CharacterControl* self = inControl.OperateCharacter.Get();
        if (self && TryCast(*self)) {
            co_yield nullptr;
            inControl.EndAction();
            co_return;
        }
        co_yield std::make_shared<WaitForTime>(0.1f);
        counter += eng::Time::deltaTime();
        if (counter > TimeOut || !inControl.Target()) {
            inControl.EndAction();
            co_return;
        }
    }
}

bool PowerUpSkillFSMAction::Attack(CharacterControl& inFighter) {
    CharacterSkillControl* runner = inFighter.CharacterSkillControl.Get();
    return runner && runner->StartPowerUpSkill();
}

bool PetSkillFSMAction::Attack(CharacterControl& inFighter) {
    eng::GameObject* pet = inFighter.PetControlObject.Get();
    PetFollowControl* follower = pet ? pet->GetComponent<PetFollowControl>() : nullptr;
    return follower && follower->OnPetSkill();
}

void PetSkillFSMAction::StartAction(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    eng::GameObject* pet = self ? self->PetControlObject.Get() : nullptr;
    // Checked up front because Attack reports a missing pet as a plain refusal, which the base
    // class would go on retrying.
    if (!pet || !pet->GetComponent<PetFollowControl>()) {
        inControl.EndAction();
        return;
    }
    RetrySkillFSMAction::StartAction(inControl);
}

// ---- power value ----

void PowerUpAction::StartAction(FSMAIControl& inControl) {
    // Without a target, or without data on it, the action ends having changed nothing.
    CharacterControl* target = inControl.Target();
    if (target && target->CharacterData) target->CharacterData->AddPowerSkillValue(static_cast<float>(AddPowerUpValue));
    inControl.EndAction();
}

// A setting has to be listed here to be part of its action's record. The power-up and pet skills
// take TimeOut from the RetrySkillFSMAction record.
ENG_RECORD_DEFINE(AttackFSMAction, ENG_FIELD(SkillIndex), ENG_FIELD(IsNormalSkill), ENG_FIELD(TimeOut),
                  ENG_FIELD(AttackNotVisible), ENG_FIELD(NeedTarget), ENG_FIELD(IsFaceToTarget),
                  ENG_FIELD(AttackRotation), ENG_FIELD(ForceUsingTime), ENG_FIELD(IsForceUseSkill))
ENG_RECORD_DEFINE(AttackBreakObjectAction, ENG_FIELD(SkillIndex), ENG_FIELD(IsCharacterSkillList),
                  ENG_FIELD(FindFuzzyMatch), ENG_FIELD(FindMatchName), ENG_FIELD(TrackDistance), ENG_FIELD(Timeout))
ENG_RECORD_DEFINE(RetrySkillFSMAction, ENG_FIELD(TimeOut))
ENG_RECORD_DEFINE(PowerUpSkillFSMAction)
ENG_RECORD_DEFINE(PetSkillFSMAction)
ENG_RECORD_DEFINE(PowerUpAction, ENG_FIELD(AddPowerUpValue))

} // namespace Game
