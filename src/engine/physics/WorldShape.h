#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// An axis-aligned box in world space.
struct Aabb {
    Vector3 min{};
    Vector3 max{};

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    Aabb Expanded(float by) const { return {min - Vector3{by, by, by}, max + Vector3{by, by, by}}; }
    static Aabb Union(const Aabb& a, const Aabb& b) { return {Vector3::Min(a.min, b.min), Vector3::Max(a.max, b.max)}; }
};

// World placement of an object: position, rotation and lossy scale, read through its parents.
struct Placement {
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale{1.0f, 1.0f, 1.0f};

    Vector3 Point(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
};

// An oriented box: centre, three unit axes and the half extents along them.
struct Obb {
    Vector3 center{};
    Vector3 axis[3]{Vector3::right, Vector3::up, Vector3::forward};
    Vector3 half{};
    Aabb bounds{};

    void UpdateBounds();
};

// A collider's volume placed in the world. Spheres and capsules are a segment with a radius (a sphere's segment
// has both ends at its centre); a box set refers to world boxes kept by its collider.
struct WorldShape {
    enum class Kind { Rounded, Box, BoxSet };

    Kind kind = Kind::Rounded;
    Vector3 a{};
    Vector3 b{};
    float radius = 0.0f;
    Obb box{};
    const std::vector<Obb>* boxes = nullptr;
    Aabb bounds{};

    static WorldShape Rounded(Vector3 a, Vector3 b, float radius);
    static WorldShape FromBox(const Obb& box);
    void UpdateBounds();
    // Moves the shape; a box set's boxes are moved by their owner.
    void Translate(Vector3 delta);
};

} // namespace eng
