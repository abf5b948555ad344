/*
 * Carries a door's wanted state over to its parts. Changes to IsOpen take effect in Update, which
 * compares it with LastIsOpen and calls Apply on the colliders and renderers that Start gathered.
 */
#include "stage/DoorControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace Game {

void DoorControl::Change(bool IsIgnoreCondition) {
    if (IsIgnoreCondition || CheckCondition()) IsOpen = !IsOpen;
}

void DoorControl::Start() {
    // Emptied first, so running Start again does not list a part twice.
    DoorColliders.clear();
    DoorRenderers.clear();
    for (eng::Collider* collider : gameObject().GetComponentsInChildren<eng::Collider>(false))
        DoorColliders.emplace_back(collider);
    for (eng::Renderer* renderer : gameObject().GetComponentsInChildren<eng::Renderer>(false))
        DoorRenderers.emplace_back(renderer);
    // The opposite of the wanted state, so the first frame applies it.
    LastIsOpen = !IsOpen;
}

void DoorControl::Update() {
    if (IsOpen == LastIsOpen) return;
    Apply(IsOpen);
    LastIsOpen = IsOpen;
}

void DoorControl::Apply(bool open) {
    // The animator takes over only the look of the door; the colliders below are switched in both
    // cases.
    if (eng::Animator* animator = DoorAnimator.Get()) {
        animator->SetBool("IsOpen", open);
    } else {
        for (const auto& entry : DoorRenderers)
            if (eng::Renderer* renderer = entry.Get()) renderer->SetEnabled(!open);
    }
    for (const auto& entry : DoorColliders)
        if (eng::Collider* collider = entry.Get()) collider->SetEnabled(!open);
}

} // namespace Game
