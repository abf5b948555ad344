#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

// A renderer of a mesh in its object's space; a dynamic mesh (trails) is rebuilt by its owner every frame.
class MeshRenderer : public Renderer {
public:
    std::string_view TypeName() const override { return "MeshRenderer"; }

    // The mesh drawn; none draws nothing.
    std::shared_ptr<Mesh> mesh;
};

} // namespace eng
