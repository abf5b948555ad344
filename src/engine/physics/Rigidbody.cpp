/*
 * Ties the body to the current engine's physics world while it is enabled, and moves it by writing
 * straight to its transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void Rigidbody::MovePosition(Vector3 position) {
    transform().SetPosition(position);
}

void Rigidbody::OnEnable() {
    Engine::Current().System<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

} // namespace eng
