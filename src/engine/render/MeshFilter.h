#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

// Holds the mesh of its object for a renderer to draw (headless: the state only).
class MeshFilter : public Component {
public:
    std::string_view TypeName() const override { return "MeshFilter"; }
    bool WantsUpdate() const override { return false; }

    // The mesh, shared with whoever else uses it; none holds no mesh.
    std::shared_ptr<Mesh> sharedMesh;
};

} // namespace eng
