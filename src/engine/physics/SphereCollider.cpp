/*
 * Describes a ball as a rounded segment of zero length; both setters announce the change through
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SphereCollider::SetCenter(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    // An infinite or NaN radius becomes 0.
    radius_ = std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
    ShapeChanged();
}

void SphereCollider::BuildWorldShape(const Placement& placement, WorldShape& out) {
    const Vector3 s = placement.scale;
    // Absolute values keep a mirrored scale from giving a negative radius: (1, -3, 2) yields 3.
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Vector3 c = placement.Point(center_);
    out = WorldShape::Rounded(c, c, radius_ * scale);
}

} // namespace eng
