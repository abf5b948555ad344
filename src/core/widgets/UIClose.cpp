/*
 * Acts on the object of whichever animator is passed in and keeps no state.
 */
#include "core/widgets/UIClose.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Game {

void UIClose::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/, int /*layer*/) {
    animator.gameObject().SetActive(false);
}

} // namespace Game
