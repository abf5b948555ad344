/*
 * Stores a box as centre and size, and derives the corners whenever a test or a growth step needs
 * them.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace eng {

// An axis-aligned box by centre and size.
struct Bounds {
    Vector3 center{};
    Vector3 size{};

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    // Corners 2 and 6 on an axis give centre 4 and size 4.
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    // Faces count as inside. A negative size puts lo above hi, so no point is contained.
    bool Contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Boxes that merely touch also intersect.
    bool Intersects(const Bounds& o) const {
        const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& o) {
        *this = FromMinMax(Vector3::Min(min(), o.min()), Vector3::Max(max(), o.max()));
    }
};

} // namespace eng
