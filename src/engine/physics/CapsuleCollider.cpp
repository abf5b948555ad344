/*
 * Turns centre, radius, total height and axis into a world segment with a radius around it. Each
 * setter ends in ShapeChanged, so a registered collider is refreshed at once.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Negative and non-finite values both become 0.
float NonNegative(float v) {
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}
} // namespace

void CapsuleCollider::SetCenter(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius_ = NonNegative(value);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = NonNegative(value);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis value) {
    direction_ = value;
    ShapeChanged();
}

void CapsuleCollider::BuildWorldShape(const Placement& placement, WorldShape& out) {
    const int axis = static_cast<int>(direction_);
    const Vector3 s = placement.scale;
    const float along = std::fabs(s[axis]);
    // The remainder picks the two other axes: for Y (1) these are 2 and 0, so Z and X.
    const float across = std::max(std::fabs(s[(axis + 1) % 3]), std::fabs(s[(axis + 2) % 3]));
    const float r = radius_ * across;
    // The end spheres add the radius again, so it is taken off here: height 2 and radius 0.5 at
    // scale 1 leave 0.5 to each side of the centre.
    const float halfSegment = std::max(0.0f, height_ * along * 0.5f - r);
    Vector3 localAxis{};
    localAxis[axis] = 1.0f;
    const Vector3 dir = placement.rotation * localAxis;
    const Vector3 c = placement.Point(center_);
    out = WorldShape::Rounded(c - dir * halfSegment, c + dir * halfSegment, r);
}

} // namespace eng
