#pragma once

#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

// A solid contact as seen from one side: the other collider, its object and body, where they touch and the
// normal pointing from the other collider toward the receiving one.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point{};
    Vector3 normal{};
    // The receiving body's velocity minus the other's (zero for bodies without one).
    Vector3 relativeVelocity{};
};

} // namespace eng
