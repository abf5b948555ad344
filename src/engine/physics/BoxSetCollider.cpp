/*
 * Holds many local boxes and places them in the world as one shape. The setters clean the sizes
 * and then call ShapeChanged, which leads to BuildWorldShape when the collider is registered. The
 * placed boxes live in the collider's own vector, which the world shape only points to.
 */
#include "engine/physics/BoxSetCollider.h"

#include <cmath>

namespace eng {

namespace {
float BoxExtent(float v) {
    return std::isfinite(v) ? std::fabs(v) : 0.0f;
}
} // namespace

void BoxSetCollider::SetBoxes(std::vector<Box> boxes) {
    boxes_ = std::move(boxes);
    for (Box& b : boxes_)
        b.size = {BoxExtent(b.size.x), BoxExtent(b.size.y), BoxExtent(b.size.z)};
    ShapeChanged();
}

void BoxSetCollider::AddBox(const Box& box) {
    boxes_.push_back(box);
    boxes_.back().size = {BoxExtent(box.size.x), BoxExtent(box.size.y), BoxExtent(box.size.z)};
    ShapeChanged();
}

void BoxSetCollider::Clear() {
    boxes_.clear();
    ShapeChanged();
}

void BoxSetCollider::BuildWorldShape(const Placement& placement, WorldShape& out) {
    // Kept the same length as the local list, so index i is the same box in both.
    world_.resize(boxes_.size());
    const Vector3 scale{std::fabs(placement.scale.x), std::fabs(placement.scale.y), std::fabs(placement.scale.z)};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const Box& b = boxes_[i];
        Obb& o = world_[i];
        // The box's own turn applies first, then the object's.
        const Quaternion r = placement.rotation * b.rotation;
        o.center = placement.Point(b.center);
        o.axis[0] = r * Vector3::right;
        o.axis[1] = r * Vector3::up;
        o.axis[2] = r * Vector3::forward;
        // Under a non-uniform scale a turned box keeps its own axes and takes the scale axis by axis, an
        // approximation (level geometry is rarely scaled unevenly).
        o.half = Vector3::Scale(b.size, scale) * 0.5f;
        // Contact and sweep tests skip a box by these bounds, so they must follow its new centre,
        // axes and half extents.
        o.UpdateBounds();
    }
    out = WorldShape{};
    out.kind = WorldShape::Kind::BoxSet;
    // A pointer, not a copy: the shape is usable only as long as this collider lives.
    out.boxes = &world_;
    out.a = placement.position;
    out.UpdateBounds();
}

} // namespace eng
