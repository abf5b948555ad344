/*
 * Switches the animated object off before asking the engine to destroy it, so it is already
 * inactive however soon the destruction takes place.
 */
#include "core/widgets/DestroySelf.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Game {

void DestroySelf::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/, int /*layer*/) {
    eng::GameObject& object = animator.gameObject();
    object.SetActive(false);
    eng::Engine::Current().Destroy(&object);
}

} // namespace Game
