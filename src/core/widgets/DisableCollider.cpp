/*
 * Switches colliders off on entering the state and remembers them in a list, which leaving the
 * state walks to switch them on again and then empties.
 */
#include "core/widgets/DisableCollider.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Game {

void DisableCollider::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/, int /*layer*/) {
    eng::GameObject& object = animator.gameObject();
    for (eng::Collider* volume : object.GetComponentsInChildren<eng::Collider>(true)) {
        if (volume->gameObject().name() == object.name() || !volume->enabled()) continue;
        volume->SetEnabled(false);
        // Entering twice without leaving adds no collider twice, since it is already off by then.
        ColliderList.emplace_back(volume);
    }
}

void DisableCollider::OnStateExit(eng::Animator& /*animator*/, const eng::AnimatorStateInfo& /*state*/, int /*layer*/) {
    for (auto& volume : ColliderList) {
        // A collider may be gone by the time the state ends.
        if (volume) volume->SetEnabled(true);
    }
    ColliderList.clear();
}

} // namespace Game
