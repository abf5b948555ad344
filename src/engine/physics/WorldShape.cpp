/*
 * Builds world volumes and the axis-aligned bounds that enclose them. The factories compute bounds
 * at once, and Translate shifts them along with the shape. After any other change to a shape,
 * UpdateBounds has to run again.
 */
#include "engine/physics/WorldShape.h"

#include <cmath>

namespace eng {

void Obb::UpdateBounds() {
    Vector3 extent{};
    for (int i = 0; i < 3; ++i) {
        // Each axis adds its projection: half extents (2, 1, 1) turned 45 degrees about z reach
        // 0.707 * 2 + 0.707 * 1, about 2.12, along x.
        extent.x += std::fabs(axis[i].x) * half[i];
        extent.y += std::fabs(axis[i].y) * half[i];
        extent.z += std::fabs(axis[i].z) * half[i];
    }
    bounds = {center - extent, center + extent};
}

WorldShape WorldShape::Rounded(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.kind = Kind::Rounded;
    s.a = a;
    s.b = b;
    s.radius = radius;
    s.UpdateBounds();
    return s;
}

WorldShape WorldShape::FromBox(const Obb& box) {
    WorldShape s;
    s.kind = Kind::Box;
    s.box = box;
    s.box.UpdateBounds();
    s.bounds = s.box.bounds;
    return s;
}

void WorldShape::UpdateBounds() {
    switch (kind) {
    case Kind::Rounded: {
        const Vector3 r{radius, radius, radius};
        bounds = {Vector3::Min(a, b) - r, Vector3::Max(a, b) + r};
        break;
    }
    case Kind::Box:
        box.UpdateBounds();
        bounds = box.bounds;
        break;
    case Kind::BoxSet:
        // A missing or empty set shrinks to the point a.
        if (!boxes || boxes->empty()) {
            bounds = {a, a};
            break;
        }
        // The boxes' own bounds are read, not recomputed, so they must already be current.
        bounds = (*boxes)[0].bounds;
        for (const Obb& o : *boxes)
            bounds = Aabb::Union(bounds, o.bounds);
        break;
    }
}

void WorldShape::Translate(Vector3 delta) {
    a += delta;
    b += delta;
    box.center += delta;
    box.bounds.min += delta;
    box.bounds.max += delta;
    bounds.min += delta;
    bounds.max += delta;
}

} // namespace eng
