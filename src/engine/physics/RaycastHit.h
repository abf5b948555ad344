#pragma once

#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class GameObject;
class Transform;

// What a ray or sphere cast struck: the point on the surface, its normal, the distance travelled along the ray
// and the collider. The collider stays valid until it is destroyed (at the end of the frame at the earliest).
struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0.0f;
    Collider* collider = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace eng
