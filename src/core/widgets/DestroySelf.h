#pragma once

#include "engine/anim/StateBehaviour.h"

namespace Game {

// Animation-state behaviour: entering the state deactivates and destroys the animated object.
class DestroySelf final : public eng::StateBehaviour {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};

} // namespace Game
