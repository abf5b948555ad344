#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace eng {

// A renderer of a mesh bent by bones; headless it is a plain renderer with a root bone reference.
class SkinnedMeshRenderer : public Renderer {
public:
    std::string_view TypeName() const override { return "SkinnedMeshRenderer"; }
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
};

} // namespace eng
