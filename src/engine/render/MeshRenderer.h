#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace eng {

// A renderer of a static mesh.
class MeshRenderer : public Renderer {
public:
    std::string_view TypeName() const override { return "MeshRenderer"; }
};

} // namespace eng
