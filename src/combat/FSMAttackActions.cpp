#include "combat/FSMAttackActions.h"

#include <memory>
#include <string>

#include "character/CharacterData.h"
#include "character/CharacterStaticData.h"
#include "combat/AIUtility.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/FSMAIControl.h"
#include "combat/SkillStaticData.h"
#include "combat/UseSkillInfo.h"
#include "core/CoroutineManager.h"
#include "devtools/DebugInfoSetting.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/PetFollowControl.h"

namespace Game {

namespace {

// The fire clip's length on the fighter's animator; negative without the clip.
float FireClipLength(CharacterControl& inFighter, const SkillStaticData& inSkill) {
    CharacterAnimatorControl* animator = inFighter.CharacterAnimatorControl();
    eng::Animator* engine = animator ? animator->Animator() : nullptr;
    const auto clip = engine && !inSkill.ANIMATON_FIRE.empty() ? engine->FindClip(inSkill.ANIMATON_FIRE) : nullptr;
    return clip ? clip->length() : -1.0f;
}

} // namespace

void RegisterFSMAttackActions() {
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<AttackFSMAction>());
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

    eng::Vector3 direction = self->transform().forward();
    if (IsFaceToTarget) {
        if (target) direction = target->transform().position() - self->transform().position();
        direction = direction.Normalized();
        direction.y = 0;
    }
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
    while (!Attack(*self, inControl.Target(), direction, *skill)) {
        co_yield std::make_shared<WaitForTime>(0.1f);
        counter += eng::Time::deltaTime();
        self = inControl.OperateCharacter.Get();
        if (counter > TimeOut || !inControl.Target() || !self) {
            inControl.EndAction();
            co_return;
        }
    }

    if (ForceUsingTime > 0) {
        const float clip = FireClipLength(*self, *skill);
        co_yield std::make_shared<WaitForTime>(clip >= 0 ? ForceUsingTime * clip : ForceUsingTime);
        inControl.EndAction();
        co_return;
    }
    co_yield std::make_shared<WaitForTime>(skill->USING_TIME);
    co_yield std::make_shared<WaitForTime>(skill->CAST_TIME);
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

// ---- power-up and pet skills ----

void RetrySkillFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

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
    if (!pet || !pet->GetComponent<PetFollowControl>()) {
        inControl.EndAction();
        return;
    }
    RetrySkillFSMAction::StartAction(inControl);
}

// ---- power value ----

void PowerUpAction::StartAction(FSMAIControl& inControl) {
    CharacterControl* target = inControl.Target();
    if (target && target->CharacterData) target->CharacterData->AddPowerSkillValue(static_cast<float>(AddPowerUpValue));
    inControl.EndAction();
}

} // namespace Game
