/*
 * Reaches the struck object and its transform through the collider, returning null when there is
 * none.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace eng {

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

} // namespace eng
