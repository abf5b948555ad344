#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace eng {

class PhysicsWorld;

// A simple velocity body. At each fixed step a non-kinematic body falls with gravity (when it uses gravity)
// and moves by its velocity, stopped by solid colliders it meets: the part of the velocity into the surface is
// removed and the rest slides on. There is no rotation, mass or bounce. A kinematic body is moved by its owner;
// it still makes its colliders a body for contacts.
class Rigidbody : public Component {
public:
    Vector3 velocity{};
    bool useGravity = true;
    bool isKinematic = false;

    // Places the body at once (the world sees it at the next step or query).
    void MovePosition(Vector3 position);
    bool IsRegistered() const { return world_ != nullptr; }

    std::string_view TypeName() const override { return "Rigidbody"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    Vector3 stepVelocity_{}; // at the start of the last step's move, before anything stopped it
};

} // namespace eng
