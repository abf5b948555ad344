/*
 * Tests whether a world point lies in a projector's volume by moving it into the projector's axes,
 * then checking depth, width and height.
 */
#include "engine/render/Projector.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace eng {

bool Projector::Covers(Vector3 world) const {
    // The projector's own axes, unscaled: the projection does not grow with its object.
    const Transform& placement = transform();
    const Vector3 offset = world - placement.position();
    const Quaternion inverse = Quaternion::Inverse(placement.rotation());
    const Vector3 local = inverse * offset;
    if (local.z < nearClipPlane || local.z > farClipPlane) return false;
    // A perspective volume widens with depth: at 60 degrees and depth 10 the half height is about
    // 5.77. Points exactly on a border count as covered.
    const float halfHeight =
        orthographic ? orthographicSize : local.z * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float halfWidth = halfHeight * aspectRatio;
    return std::fabs(local.x) <= halfWidth && std::fabs(local.y) <= halfHeight;
}

} // namespace eng
