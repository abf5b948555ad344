/*
 * Turns animator state callbacks into values on the fighter that owns the animator. Invincibility
 * and the movement limit are kept as end times on its CharacterAnimatorControl, pushed a little
 * ahead on each update and set to 0 on exit, so they lapse by themselves if updates stop. Leaving
 * a skill's start state clears a flag on the skill control instead.
 */
#include "combat/CharacterStateBehaviours.h"

#include <nlohmann/json.hpp>

#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "presentation/CharacterAnimatorControl.h"

namespace Game {

namespace {

// Seconds that an entry or update keeps its flag on ahead of now: the gap until the next update.
constexpr float kMargin = 0.1f;

float Now() {
    return static_cast<float>(eng::Time::time());
}

CharacterAnimatorControl* AnimatorControlOf(CharacterControl* fighter) {
    return fighter ? fighter->CharacterAnimatorControl() : nullptr;
}

void SetInvincibleUntil(eng::Animator& animator, float until) {
    if (CharacterAnimatorControl* control = AnimatorControlOf(animator.gameObject().GetComponent<CharacterControl>()))
        control->InvincibilityTime = until;
}

template <class T> void RegisterOnce(const char* name) {
    // The check makes repeated registration calls harmless.
    if (!eng::StateBehaviour::IsRegistered(name)) eng::StateBehaviour::Register<T>(name);
}

} // namespace

void RegisterCharacterStateBehaviours() {
    RegisterOnce<InvincibleNotify>("InvincibleNotify");
    RegisterOnce<MoveLimit>("MoveLimit");
    RegisterOnce<StartSkillEndNotify>("StartSkillEndNotify");
    RegisterOnce<IsInSkillStateNotify>("IsInSkillStateNotify");
    RegisterOnce<NormalAttackNotify>("NormalAttackNotify");
    RegisterOnce<SkillEndBehaviour>("SkillEndBehaviour");
}

// ---- invincibility ----

void InvincibleNotify::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    SetInvincibleUntil(animator, Now() + kMargin);
}

void InvincibleNotify::OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    SetInvincibleUntil(animator, Now() + kMargin);
}

void InvincibleNotify::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    // Zero replaces the time still left from the last update, so no margin outlasts the state.
    SetInvincibleUntil(animator, 0);
}

// ---- movement limit ----

void MoveLimit::Configure(const nlohmann::ordered_json& fields) {
    auto it = fields.find("CancelNormalizedTime");
    // A missing, null or non-numeric field leaves the value as it was, 0 by default.
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_number()) {
        eng::log::Error("MoveLimit: CancelNormalizedTime {} is not a number", it->dump());
        return;
    }
    CancelNormalizedTime = it->get<float>();
}

void MoveLimit::Bind(eng::Animator& animator) {
    // Looks the fighter up only while none is held, so repeated calls are cheap.
    if (!CharacterControl) CharacterControl.Reset(animator.gameObject().GetComponent<Game::CharacterControl>());
}

void MoveLimit::Write(float until) const {
    if (Game::CharacterAnimatorControl* control = AnimatorControlOf(CharacterControl.Get()))
        control->MotionMoveLimitTime = until;
}

void MoveLimit::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    Bind(animator);
    Write(Now() + kMargin);
}

void MoveLimit::OnStateUpdate(eng::Animator&, const eng::AnimatorStateInfo& state, int) {
    if (!CharacterControl) return;
    // With a limit of 0.4, an update at 0.4 still renews the end time and one at 0.41 writes 0,
    // freeing movement without waiting for the margin. With the default 0, the first update past
    // the start frees it.
    Write(state.normalizedTime <= CancelNormalizedTime ? Now() + kMargin : 0.0f);
}

void MoveLimit::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    // Binds again in case entry found no fighter, so that the limit can still be cleared.
    Bind(animator);
    Write(0);
}

// ---- skill start ----

void StartSkillEndNotify::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    if (auto* runner = animator.gameObject().GetComponent<CharacterSkillControl>()) runner->IsSkillStart = false;
}

} // namespace Game
