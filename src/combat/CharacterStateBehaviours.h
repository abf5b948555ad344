#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace Game {

class CharacterControl;

// Behaviours that the fighters' animator controllers put on states. Each finds the fighter through the animator's
// own object (the animator sits on the fighter's root); an animator on any other object reaches nothing.

// While the state plays the fighter is invincible: 0.1 s ahead at entry and every update, so the flag holds
// between two updates; leaving the state ends it at once.
class InvincibleNotify : public eng::StateBehaviour {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};

// Limits the fighter's movement until the state has played CancelNormalizedTime of its length (1 is the end of
// its first play). The fighter is looked up at entry and exit and kept: the animator owns its own instances.
class MoveLimit : public eng::StateBehaviour {
public:
    eng::Ref<Game::CharacterControl> CharacterControl;
    float CancelNormalizedTime = 0;

    void Configure(const nlohmann::ordered_json& fields) override;
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;

private:
    void Bind(eng::Animator& animator);
    void Write(float until) const;
};

// Leaving the state ends the start phase of the running skill (the skill control's IsSkillStart).
class StartSkillEndNotify : public eng::StateBehaviour {
public:
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};

// Markers that controllers may carry on any state; they do nothing.
class IsInSkillStateNotify : public eng::StateBehaviour {};
class NormalAttackNotify : public eng::StateBehaviour {};
class SkillEndBehaviour : public eng::StateBehaviour {};

// Makes the six behaviours known by name to the animator controllers (once).
void RegisterCharacterStateBehaviours();

} // namespace Game
