/*
 * Keeps a box's local centre and size and turns them into an oriented world box; each setter ends
 * in ShapeChanged, so a registered collider is refreshed at once.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace eng {

namespace {
// NaN and infinity become 0, so they never reach the world shape through SetSize.
float Extent(float v) {
    return std::isfinite(v) ? std::fabs(v) : 0.0f;
}
} // namespace

void BoxCollider::SetCenter(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 value) {
    size_ = {Extent(value.x), Extent(value.y), Extent(value.z)};
    ShapeChanged();
}

void BoxCollider::BuildWorldShape(const Placement& placement, WorldShape& out) {
    Obb box;
    box.center = placement.Point(center_);
    box.axis[0] = placement.rotation * Vector3::right;
    box.axis[1] = placement.rotation * Vector3::up;
    box.axis[2] = placement.rotation * Vector3::forward;
    // Mirroring scales count by their size: a size of 2 under a scale of -3 gives a half extent of
    // 3.
    box.half = Vector3::Scale(
                   size_, {std::fabs(placement.scale.x), std::fabs(placement.scale.y), std::fabs(placement.scale.z)}) *
               0.5f;
    out = WorldShape::FromBox(box);
}

} // namespace eng
