/*
 * Empties a mesh's arrays, keeping its name, and checks that they agree.
 */
#include "engine/render/Mesh.h"

namespace eng {

void Mesh::Clear() {
    vertices.clear();
    colors.clear();
    uv.clear();
    triangles.clear();
}

// A mesh with no data at all passes, as does one with vertices but no triangles.
bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    if (!colors.empty() && colors.size() != vertices.size()) return false;
    if (!uv.empty() && uv.size() != vertices.size()) return false;
    for (int index : triangles)
        if (index < 0 || index >= vertexCount()) return false;
    return true;
}

} // namespace eng
