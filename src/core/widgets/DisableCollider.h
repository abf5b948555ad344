#pragma once

#include <vector>

#include "engine/anim/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Game {

// Animation-state behaviour: while the state plays, the collision volumes on and under the animated object are
// off, except those on objects named like the animated object. Only volumes that were on are switched off and
// later back on, so a volume that was already off stays off when the state is left.
class DisableCollider final : public eng::StateBehaviour {
public:
    std::vector<eng::Ref<eng::Collider>> ColliderList;

    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};

} // namespace Game
