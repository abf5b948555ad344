/*
 * Ties a collider to the physics world: enabling registers it, disabling takes it out, and shape
 * changes refresh it there. While registered, it relies on the world for its placed shape and
 * body. Otherwise bounds, Raycast and attachedBody work them out on demand from the Transform and
 * the object.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void Collider::SetTrigger(bool value) {
    trigger_ = value;
}

void Collider::OnEnable() {
    Engine::Current().System<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Collider::ShapeChanged() {
    if (world_) world_->Refresh(*this);
}

Aabb Collider::bounds() const {
    // The placed shape is a cache, which this const method may have to rebuild.
    auto* self = const_cast<Collider*>(this);
    if (world_) {
        world_->EnsureSynced();
    } else {
        self->BuildWorldShape(PhysicsWorld::ReadPlacement(transform()), self->shape_);
    }
    return shape_.bounds;
}

Component* Collider::attachedBody() const {
    if (world_) return body_;
    return PhysicsWorld::FindBody(gameObject());
}

Rigidbody* Collider::attachedRigidbody() const {
    // Gives null for a CharacterBody as well as for no body.
    return dynamic_cast<Rigidbody*>(attachedBody());
}

std::optional<RaycastHit> Collider::Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
    const float len = direction.Magnitude();
    // Written as a negation so that a NaN distance is refused too.
    if (len < 1e-6f || !(maxDistance > 0.0f)) return std::nullopt;
    if (world_)
        world_->Refresh(*this);
    else
        BuildWorldShape(PhysicsWorld::ReadPlacement(transform()), shape_);
    geom::RayResult r;
    // Dividing by the length makes distances world units: (0, 0, 2) acts like (0, 0, 1). A ray
    // that starts inside a volume does not hit it.
    if (!geom::RayShape(shape_, origin, direction / len, 0.0f, maxDistance, r)) return std::nullopt;
    return RaycastHit{r.point, r.normal, r.distance, this};
}

} // namespace eng
