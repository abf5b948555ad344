#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// A triangle mesh as arrays (headless: the state only): vertices, one colour and one texture coordinate per
// vertex, and three vertex indices per triangle.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Empties every array.
    void Clear();
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // Every index names a vertex, the index count is a multiple of 3, and colours and coordinates are either
    // missing or one per vertex.
    bool IsValid() const;
};

} // namespace eng
