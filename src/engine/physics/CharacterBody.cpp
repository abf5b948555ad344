/*
 * Moves an upright capsule through the world's solid colliders. Move runs Slide on the collider's
 * placed shape, may retry the motion as a step onto a ledge, and only then writes the displacement
 * to the Transform and refreshes the world. SimpleMove adds a falling speed and goes through Move.
 * The grounded state left by one move decides whether the next may step and whether falling starts
 * anew.
 */
#include "engine/physics/CharacterBody.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

constexpr int kSlidePasses = 4;

float NonNegative(float v) {
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}

bool AllFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 Horizontal(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

void CharacterBody::SetCenter(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void CharacterBody::SetRadius(float value) {
    radius_ = NonNegative(value);
    ShapeChanged();
}

void CharacterBody::SetHeight(float value) {
    height_ = NonNegative(value);
    ShapeChanged();
}

void CharacterBody::BuildWorldShape(const Placement& placement, WorldShape& out) {
    const Vector3 s = placement.scale;
    const float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.z));
    // With the default settings this is 2 * 0.5 - 0.5 = 0.5, and the centre at height 1 puts the
    // capsule's bottom at the object's origin.
    const float halfSegment = std::max(0.0f, height_ * std::fabs(s.y) * 0.5f - r);
    const Vector3 c = placement.Point(center_);
    out = WorldShape::Rounded(c - Vector3::up * halfSegment, c + Vector3::up * halfSegment, r);
}

bool CharacterBody::IsWalkable(Vector3 normal) const {
    // The normal's y is the cosine of the slope: a limit of 45 degrees gives about 0.707, so a 30
    // degree slope (0.866) passes. The small allowance keeps a slope exactly at the limit walkable
    // despite rounding.
    return normal.y >= std::cos(Mathf::Clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) - 1e-4f;
}

// Moves only the placed shape, not the Transform, and adds to the flags without clearing them. The
// body must be registered, since the world is used unchecked.
Vector3 CharacterBody::Slide(Vector3 motion, CollisionFlags& flags, Vector3& lastSideContact) {
    PhysicsWorld& world = *this->world();
    WorldShape& shape = mutableShape();
    const float gap = NonNegative(skinWidth);
    Vector3 total{};
    Vector3 remaining = motion;
    Vector3 plane{};
    bool havePlane = false;
    bool creased = false;
    for (int pass = 0; pass < kSlidePasses; ++pass) {
        if (remaining.SqrMagnitude() < minMoveDistance * minMoveDistance) break;
        geom::SweepResult hit;
        const bool blocked = world.SweepSolids(*this, shape, remaining, gap, hit);
        const Vector3 step = remaining * (blocked ? hit.fraction : 1.0f);
        shape.Translate(step);
        total += step;
        if (!blocked) break;

        Vector3 n = hit.normal;
        // These are the heights of the end spheres' centres, not of the capsule's ends: a floor
        // contact has to lie on the lower half-sphere, a ceiling contact on the upper one.
        const float bottom = std::min(shape.a.y, shape.b.y);
        const float top = std::max(shape.a.y, shape.b.y);
        // The part of the motion not yet made: a hit at fraction 0.25 leaves three quarters to
        // slide with.
        Vector3 rest = remaining * (1.0f - hit.fraction);
        if (n.y > 1e-3f && hit.point.y <= bottom + 1e-4f && IsWalkable(n)) {
            flags |= CollisionFlags::Below;
        } else if (n.y < -1e-3f && hit.point.y >= top - 1e-4f) {
            flags |= CollisionFlags::Above;
        } else {
            flags |= CollisionFlags::Sides;
            lastSideContact = hit.point;
            // A steep slope is a wall for motion along or up it; falling still slides down it.
            const Vector3 flat = Horizontal(n).Normalized();
            // With n = (0.8, 0.6, 0), a rest of (-1, 0, 0) would project to (-0.36, 0.48, 0) and
            // climb; with the flattened (1, 0, 0) nothing is left of it.
            if (n.y > 1e-3f && rest.y >= 0.0f && flat.SqrMagnitude() > 0.5f) n = flat;
        }

        Vector3 along = Vector3::ProjectOnPlane(rest, n);
        if (havePlane && Vector3::Dot(along, plane) < -1e-6f) {
            // Sliding on the new surface would go back into the previous one: follow the crease between them,
            // and stop at the next hit (a corner).
            if (creased) break;
            const Vector3 crease = Vector3::Cross(plane, n).Normalized();
            along = crease * Vector3::Dot(rest, crease);
            creased = true;
        }
        plane = n;
        havePlane = true;
        // Stops once the slide no longer leads forward along the requested motion, which keeps the
        // body from being turned back in a corner.
        if (Vector3::Dot(along, motion) <= 0.0f) break;
        remaining = along;
    }
    return total;
}

CollisionFlags CharacterBody::Move(Vector3 motion) {
    // Position, velocity and grounded state stay as the last move left them.
    if (!AllFinite(motion)) {
        log::Warning("character body \"{}\" refused a non-finite motion", gameObject().name());
        return flags_;
    }
    if (!IsRegistered()) return CollisionFlags::None;
    world()->EnsureSynced();
    world()->RefreshIfMoved(*this);
    WorldShape& shape = mutableShape();
    // The step attempt below starts again from this copy.
    const WorldShape start = shape;

    CollisionFlags flags = CollisionFlags::None;
    Vector3 sideContact{};
    Vector3 total = Slide(motion, flags, sideContact);

    // A low ledge in the way: try going up by the step offset, across, and back down onto it.
    const Vector3 across = Horizontal(motion);
    // The lower sphere's centre minus the radius is the capsule's bottom, from which the ledge
    // height is measured. With an offset of 0.3, a side contact 0.25 above it may be stepped on,
    // one at 0.5 may not.
    const float footY = std::min(start.a.y, start.b.y) - start.radius;
    if (HasFlag(flags, CollisionFlags::Sides) && stepOffset > 0.0f &&
        (grounded_ || HasFlag(flags, CollisionFlags::Below)) &&
        across.SqrMagnitude() > minMoveDistance * minMoveDistance && sideContact.y - footY <= stepOffset + 1e-4f) {
        const WorldShape first = shape;
        shape = start;
        CollisionFlags ignored = CollisionFlags::None, stepFlags = CollisionFlags::None;
        CollisionFlags downFlags = CollisionFlags::None;
        Vector3 unused{};
        const Vector3 up = Slide(Vector3::up * stepOffset, ignored, unused);
        const Vector3 over = Slide(across, stepFlags, unused);
        // Goes down by the height really gained, which a low ceiling may have cut, plus any
        // downward part of the motion: up 0.3 with a motion of -0.1 makes 0.4.
        const Vector3 down = Slide(Vector3::down * (up.y + std::max(0.0f, -motion.y)), downFlags, unused);
        // Accepted when it got further and came down on something (the ledge's edge counts).
        const bool further = Horizontal(over).SqrMagnitude() > Horizontal(total).SqrMagnitude() + 1e-8f;
        if (further && downFlags != CollisionFlags::None) {
            total = up + over + down;
            flags = stepFlags | CollisionFlags::Below;
        } else {
            // Total and flags still hold the first slide's result, so the shape must go back to
            // match them.
            shape = first;
        }
    }

    Transform& t = transform();
    // The Transform takes the same displacement as the shape. It has to be written before the
    // refresh, which reads the placement again.
    t.SetPosition(t.position() + total);
    world()->Refresh(*this);
    flags_ = flags;
    grounded_ = HasFlag(flags, CollisionFlags::Below);
    const float dt = Time::deltaTime();
    // A frame with no elapsed time gives zero velocity instead of a division by zero.
    velocity_ = dt > 0.0f ? total / dt : Vector3{};
    return flags;
}

bool CharacterBody::SimpleMove(Vector3 speed) {
    if (!IsRegistered() || !AllFinite(speed)) return grounded_;
    const float dt = Time::deltaTime();
    // Gravity is added after the reset, so a standing body is still pressed down a little each
    // frame and finds the floor again. At gravity -10 and a delta of 0.02 the speed is -0.2 and
    // the motion -0.004.
    if (grounded_) fallSpeed_ = 0.0f;
    fallSpeed_ += world()->gravity.y * dt;
    Move({speed.x * dt, fallSpeed_ * dt, speed.z * dt});
    return grounded_;
}

} // namespace eng
