#pragma once

#include "engine/math/Vector3.h"

namespace eng {

// A half line from an origin along a unit direction.
struct Ray {
    Vector3 origin{};
    Vector3 direction = Vector3::forward;

    Ray() = default;
    Ray(Vector3 from, Vector3 dir) : origin(from), direction(dir.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace eng
