#pragma once

#include "engine/physics/WorldShape.h"

// Closest points, contacts, ray casts and sweeps between world shapes. Everything here is pure and deterministic.
namespace eng::geom {

// How two shapes lie relative to each other: the distance between their surfaces (negative when they overlap,
// then the depth to push apart), the unit normal from b toward a, and a point on b's surface.
struct Contact {
    float distance = 0.0f;
    Vector3 normal = Vector3::up;
    Vector3 point{};
};

// A hit along a ray: the distance travelled, the surface normal and the point on the surface.
struct RayResult {
    float distance = 0.0f;
    Vector3 normal{};
    Vector3 point{};
};

// A hit of a moving shape: the fraction of the motion before touching, the normal from the obstacle toward the
// mover and the contact point.
struct SweepResult {
    float fraction = 1.0f;
    Vector3 normal{};
    Vector3 point{};
};

// Returned as the distance when two box sets (or a set and a shape) have no member near each other.
inline constexpr float kFar = 1e30f;

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b);
// Squared distance between the closest points c1 on p1-q1 and c2 on p2-q2.
float ClosestPointsSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2);
Vector3 ClosestPointOnObb(Vector3 p, const Obb& box);
bool PointInsideObb(Vector3 p, const Obb& box);

// Box-set members are only looked at when their bounds come within `reach` of the other shape's bounds.
Contact ShapeContact(const WorldShape& a, const WorldShape& b, float reach = 0.0f);

// A ray (unit direction) against a shape grown by `radius` (a sphere cast when radius > 0). Shapes that already
// contain the start (the start sphere) are not hit.
bool RayShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float radius, float maxDistance,
              RayResult& out);
bool RayAabb(const Aabb& box, Vector3 origin, Vector3 direction, float maxDistance);

// Moves `mover` by `motion` toward `obstacle` until their surfaces are `gap` apart. Returns false when the motion
// never comes that close, or when the shapes already touch and the motion does not close in further (so a mover
// can slide along or leave a surface it rests on). Box-set movers are not supported (never blocked).
bool Sweep(const WorldShape& mover, Vector3 motion, const WorldShape& obstacle, float gap, SweepResult& out);

} // namespace eng::geom
