#pragma once

#include "engine/anim/StateBehaviour.h"

namespace Game {

// Animation-state behaviour: leaving the state deactivates the animated object (a closing animation hides its
// panel when it ends).
class UIClose final : public eng::StateBehaviour {
public:
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};

} // namespace Game
