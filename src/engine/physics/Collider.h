#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

namespace eng {

namespace reflect {
class RecordDesc;
}

class PhysicsWorld;
class Rigidbody;

// A volume of an object for contacts, triggers and queries. The object's layer decides which others it meets
// (see Physics::IgnoreLayerCollision). Enabled colliders of active objects are in the physics world; the world
// reads their placement (position, rotation, lossy scale through the parents) at every fixed step and query, so
// volumes moved by hand, by a routine or with their parent are seen where they are.
//
// A collider belongs to a body when a Rigidbody or CharacterBody sits on its object or a parent; colliders of one
// body never meet each other, nor do two colliders of one object.
class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool value);

    // World bounds from the last placement read.
    Aabb bounds() const;
    // The Rigidbody or CharacterBody this collider moves with, if any.
    Component* attachedBody() const;
    Rigidbody* attachedRigidbody() const;
    // True while the collider is in the physics world (enabled, object active).
    bool IsRegistered() const { return world_ != nullptr; }

    // A ray against this collider alone (it need not match any layer mask).
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance);

    bool WantsUpdate() const override { return false; }
    void OnEnable() final;
    void OnDisable() final;

    // Reads the settings and the placement again, after the settings were written around their setters (as a
    // copy of the component does).
    void Reread() { ShapeChanged(); }

    // The placed volume, as read at the last step or query.
    const WorldShape& worldShape() const { return shape_; }

protected:
    // Fills `out` with the volume at the given placement of the object.
    virtual void BuildWorldShape(const Placement& placement, WorldShape& out) = 0;
    // Size setters call this so that the world sees the new size at once.
    void ShapeChanged();
    PhysicsWorld* world() const { return world_; }
    WorldShape& mutableShape() { return shape_; }

private:
    // The field description (engine/assets) reads the private settings.
    friend const reflect::RecordDesc& EngReflectRecord(const Collider*);
    friend class PhysicsWorld;

    bool trigger_ = false;
    PhysicsWorld* world_ = nullptr;
    std::size_t slot_ = 0;       // index in the world's collider list
    std::uint32_t sequence_ = 0; // registration order, the tie-break of every result order
    WorldShape shape_{};
    Component* body_ = nullptr;
    std::uint64_t bodyVersion_ = 0;
    // The world's grid cells the bounds cover (inclusive), or wide_ when every query tests it.
    bool binned_ = false;
    bool wide_ = false;
    int cellX0_ = 0, cellZ0_ = 0, cellX1_ = 0, cellZ1_ = 0;
    mutable std::uint32_t seen_ = 0; // the last query that took it as a candidate
};

} // namespace eng
