#include "presentation/CharacterAnimatorControl.h"

#include <array>
#include <string>

#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/SkillStaticData.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverride.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game {

namespace {
constexpr std::array<std::string_view, 5> kMoveBools = {"Walk_back", "Walk_front", "Walk_left", "Walk_right", "Move"};
constexpr std::string_view kLayer = "Base Layer.";

float Now() {
    return static_cast<float>(eng::Time::time());
}

std::string_view MoveBoolOf(EWalkType type) {
    switch (type) {
    case EWalkType::WalkType_Back:
        return "Walk_back";
    case EWalkType::WalkType_Forward:
        return "Walk_front";
    case EWalkType::WalkType_Left:
        return "Walk_left";
    case EWalkType::WalkType_Right:
        return "Walk_right";
    case EWalkType::WalkType_None:
        break;
    }
    return "Move";
}
} // namespace

eng::Animator* CharacterAnimatorControl::Animator() {
    if (!animatorLooked_ || animator_.IsDestroyed()) {
        animatorLooked_ = true;
        eng::Animator* found = gameObject().GetComponent<eng::Animator>();
        if (!found) found = gameObject().GetComponentInChildren<eng::Animator>(true);
        animator_.Reset(found);
    }
    return animator_.Get();
}

void CharacterAnimatorControl::SetBool(std::string_view name, bool value) {
    eng::Animator* animator = Animator();
    if (animator && animator->HasParameter(name, eng::AnimatorParameterType::Bool)) animator->SetBool(name, value);
}

void CharacterAnimatorControl::SetTrigger(std::string_view name) {
    eng::Animator* animator = Animator();
    if (animator && animator->HasParameter(name, eng::AnimatorParameterType::Trigger)) animator->SetTrigger(name);
}

void CharacterAnimatorControl::ResetTrigger(std::string_view name) {
    eng::Animator* animator = Animator();
    if (animator && animator->HasParameter(name, eng::AnimatorParameterType::Trigger)) animator->ResetTrigger(name);
}

void CharacterAnimatorControl::InitAnimationEvent() {}

void CharacterAnimatorControl::Move() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    const EWalkType type = fighter ? fighter->NowWalkType : EWalkType::WalkType_None;
    const std::string_view name = MoveBoolOf(type);
    eng::Animator* animator = Animator();
    if (type != EWalkType::WalkType_None && animator &&
        animator->HasParameter(name, eng::AnimatorParameterType::Bool) && animator->GetBool(name))
        return;
    StopMove(name);
    SetBool(name, true);
}

void CharacterAnimatorControl::StopMove(std::string_view keep) {
    eng::Animator* animator = Animator();
    if (!animator || !animator->enabled()) return;
    for (std::string_view name : kMoveBools)
        if (name != keep) SetBool(name, false);
}

void CharacterAnimatorControl::SetRunMotionSpeed(float ratio) {
    eng::Animator* animator = Animator();
    if (animator && animator->enabled() && animator->HasParameter("Speed", eng::AnimatorParameterType::Float))
        animator->SetFloat("Speed", ratio);
}

void CharacterAnimatorControl::SetAttackSpeed(float speed) {
    eng::Animator* animator = Animator();
    if (animator && animator->enabled() && animator->HasParameter("AttackSpeed", eng::AnimatorParameterType::Float))
        animator->SetFloat("AttackSpeed", speed);
}

void CharacterAnimatorControl::Turn(bool left) {
    SetTrigger(left ? "Turn_Left" : "Turn_Right");
}

void CharacterAnimatorControl::ResetTurn() {
    ResetTrigger("Turn_Left");
    ResetTrigger("Turn_Right");
}

void CharacterAnimatorControl::Dead() {
    SetBool(IsOnAir() ? "DeadOnAir" : "Dead", true);
    ResetTrigger("Revive");
}

void CharacterAnimatorControl::Revive() {
    if (IsInState("Dead.dead")) SetTrigger("Revive");
    SetBool("Dead", false);
    SetBool("DeadOnAir", false);
}

void CharacterAnimatorControl::Victor() {
    SetTrigger("Victor");
}
void CharacterAnimatorControl::ResetVictor() {
    ResetTrigger("Victor");
}
void CharacterAnimatorControl::Enter() {
    SetTrigger("Enter");
}

void CharacterAnimatorControl::DazeStop() {
    SetBool("MotionLoop", false);
    ResetTrigger("MotionOnce");
}

void CharacterAnimatorControl::Dizzy(bool on, bool atOnce) {
    if (!Animator()) return;
    if (on && CharacterControl && CharacterControl->IsDead()) return;
    if (atOnce) {
        SetBool("DizzyDirect", on);
    } else {
        SetTrigger(on ? "DizzyStart" : "DizzyEnd");
    }
}

void CharacterAnimatorControl::PauseAnimator(float seconds) {
    AnimationPauseTime = Now() + seconds;
}

bool CharacterAnimatorControl::IsAnimationPause() {
    return Now() <= AnimationPauseTime;
}

bool CharacterAnimatorControl::IsInvincibility() const {
    return Now() <= InvincibilityTime;
}

bool CharacterAnimatorControl::StateIsOneOf(bool includeNext, std::initializer_list<std::string_view> fullPaths) {
    eng::Animator* animator = Animator();
    if (!animator || !animator->hasController()) return false;
    const eng::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    const eng::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    for (std::string_view path : fullPaths) {
        if (current.fullPath == path) return true;
        if (includeNext && next.fullPath == path) return true;
    }
    return false;
}

bool CharacterAnimatorControl::IsInThrowState() {
    return StateIsOneOf(true, {"Base Layer.PowerHit.thrown_small", "Base Layer.PowerHit.thrown_big",
                               "Base Layer.PowerHit.thrown_ground", "Base Layer.PowerHit.thrown_Spiral"});
}

bool CharacterAnimatorControl::IsOnAir() {
    eng::Animator* animator = Animator();
    if (!animator || !animator->isActiveAndEnabled() || !animator->hasController()) return true;
    return StateIsOneOf(true, {"Base Layer.PowerHit.thrown_Spiral"});
}

bool CharacterAnimatorControl::MotionMoveLimit() {
    eng::Animator* animator = Animator();
    if (!animator || !animator->isActiveAndEnabled() || !animator->hasController()) return true;
    if (IsInThrowState()) return true;
    return IsIdleHit && Now() <= MotionMoveLimitTime;
}

bool CharacterAnimatorControl::IsInWalkMoveState() {
    return StateIsOneOf(false, {"Base Layer.Move", "Base Layer.Walk.walk_back", "Base Layer.Walk.walk_front",
                                "Base Layer.Walk.walk_right", "Base Layer.Walk.walk_left"});
}

bool CharacterAnimatorControl::GetMoveTransitionSpeed(float& speed) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    speed = fighter ? fighter->NowSpeed() : 0.0f;
    eng::Animator* animator = Animator();
    return animator && animator->hasController() && animator->IsInTransition(0);
}

bool CharacterAnimatorControl::IsIdle() {
    return IsInState("Idle");
}

bool CharacterAnimatorControl::IsInState(std::string_view name) {
    eng::Animator* animator = Animator();
    if (!animator || !animator->hasController()) return false;
    const eng::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    return current.fullPath.size() == kLayer.size() + name.size() && current.fullPath.starts_with(kLayer) &&
           current.fullPath.substr(kLayer.size()) == name;
}

void CharacterAnimatorControl::Update() {
    // The hit pause: a paused fighter creeps on at a twentieth of its speed.
    if (eng::Animator* animator = Animator()) animator->SetSpeed(IsAnimationPause() ? 0.05f : 1.0f);
}

} // namespace Game

namespace Game {

bool CharacterAnimatorControl::IsTriggerSet(std::string_view name) {
    eng::Animator* animator = Animator();
    return animator && animator->HasParameter(name, eng::AnimatorParameterType::Trigger) &&
           animator->IsTriggerSet(name);
}

std::shared_ptr<eng::AnimationClip> CharacterAnimatorControl::GetClip(std::string_view name) {
    eng::Animator* animator = Animator();
    if (name.empty() || !animator || !animator->hasController()) return nullptr;
    for (const auto& clip : animator->controller()->clips()) {
        if (clip && clip->name() == name) return clip;
    }
    return nullptr;
}

float CharacterAnimatorControl::GetAnimationUsingTimeRate(std::string_view clipName, float seconds) {
    const auto clip = GetClip(clipName);
    return clip && clip->length() > 0 ? seconds / clip->length() : seconds;
}

bool CharacterAnimatorControl::SkillAnimation(const SkillStaticData& skill) {
    eng::Animator* animator = Animator();
    if (!animator || !animator->hasController() || animator->GetCurrentAnimatorClipInfo(0).empty()) return false;
    if (!skillOverride_ || skillOverride_->base() != animator->controller()) {
        skillOverride_ = std::make_shared<eng::AnimatorOverride>(animator->controller());
    }
    skillOverride_->Set("SkillStart", GetClip(skill.ANIMATON_START));
    skillOverride_->Set("SkillCasting", GetClip(skill.ANIMATON_CASTING));
    // The fire state not playing now takes the new clip, so a skill following another in fire restarts cleanly.
    const auto fire = GetClip(skill.ANIMATON_FIRE);
    skillOverride_->Set(IsInState("Skill.Fire") ? "SkillFireNext" : "SkillFire", fire);
    if (!IsInState("Skill.Fire") && !IsInState("Skill.FireNext")) skillOverride_->Set("SkillFireNext", fire);
    animator->SetController(skillOverride_);
    SetBool("CastHold", skill.CAST_TIME > 0);
    if (CharacterControl && CharacterControl->CharacterSkillControl && !skill.ANIMATON_START.empty()) {
        CharacterControl->CharacterSkillControl->IsSkillStart = true;
    }
    SetTrigger(skill.ANIMATON_START.empty() ? "SkillTrigger" : "MagicTrigger");
    return true;
}

float CharacterAnimatorControl::GetNowSkillStateNormalizedTime() {
    eng::Animator* animator = Animator();
    if (!animator || !animator->hasController()) return -1;
    for (const eng::AnimatorStateInfo& info :
         {animator->GetCurrentAnimatorStateInfo(0), animator->GetNextAnimatorStateInfo(0)}) {
        if (info.IsName("Base Layer.Skill.Fire") || info.IsName("Base Layer.Skill.FireNext")) {
            return info.normalizedTime;
        }
    }
    return -1;
}

bool CharacterAnimatorControl::IsInCastingState() {
    return StateIsOneOf(false, {"Base Layer.Skill.Casting"});
}

bool CharacterAnimatorControl::IsInSkillState() {
    return StateIsOneOf(true, {"Base Layer.Skill.Start", "Base Layer.Skill.Casting", "Base Layer.Skill.Fire",
                               "Base Layer.Skill.FireNext"});
}

} // namespace Game
