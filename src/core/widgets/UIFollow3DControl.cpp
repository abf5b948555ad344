/*
 * Sets position and scale afresh on each step, so changes made to them elsewhere last only until
 * the next one; without Follow3D both stay as they are.
 */
#include "core/widgets/UIFollow3DControl.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game {

void UIFollow3DControl::LateUpdate() {
    FollowStep();
}

void UIFollow3DControl::FollowStep() {
    if (!Follow3D) return;
    const eng::Vector3 target = Follow3D->transform().position();
    transform().SetPosition(target + eng::Vector3::up * Height + eng::Vector3::forward * -0.1f);
    transform().localScale = {10, 10, 1};
}

ENG_RECORD_DEFINE(UIFollow3DControl, ENG_FIELD(Follow3D), ENG_FIELD(Height))

} // namespace Game
