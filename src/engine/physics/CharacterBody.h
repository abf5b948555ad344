#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace eng {

namespace reflect {
class RecordDesc;
}

// A walking body: an upright capsule (it ignores the object's rotation for its axis) moved by Move, which slides
// along solid non-trigger colliders instead of entering them. It is a collider of its own (enabled flag,
// triggers, queries) and a body, so triggers and contacts treat it as a fighter's body.
//
// Skin width is the gap the capsule keeps from what it touches. Slopes steeper than the slope limit act as
// walls; ledges up to the step offset above the capsule's bottom are stepped onto.
class CharacterBody : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    float slopeLimit = 45.0f; // degrees
    float stepOffset = 0.3f;
    float skinWidth = 0.01f;
    // Motions shorter than this are not carried out.
    float minMoveDistance = 0.0001f;

    // Moves by `motion` (world units), sliding along what it hits for a few passes; it stops in corners.
    // A disabled body does not move. Non-finite motions are refused.
    CollisionFlags Move(Vector3 motion);
    // Moves at `speed` (units per second, the vertical part ignored) for this frame's delta, falling with the
    // world's gravity while not grounded. Returns isGrounded.
    bool SimpleMove(Vector3 speed);

    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // The velocity of the last move (its displacement over the frame's delta).
    Vector3 velocity() const { return velocity_; }

    std::string_view TypeName() const override { return "CharacterBody"; }

protected:
    void BuildWorldShape(const Placement& placement, WorldShape& out) override;

private:
    // The field description (engine/assets) reads the private settings.
    friend const reflect::RecordDesc& EngReflectRecord(const CharacterBody*);
    // One sliding move without stepping; returns the displacement made.
    Vector3 Slide(Vector3 motion, CollisionFlags& flags, Vector3& lastSideNormal);
    bool IsWalkable(Vector3 normal) const;

    Vector3 center_{0.0f, 1.0f, 0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{};
    float fallSpeed_ = 0.0f;
};

} // namespace eng
