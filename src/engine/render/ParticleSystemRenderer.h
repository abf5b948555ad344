#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace eng {

// The renderer of a particle system's particles.
class ParticleSystemRenderer : public Renderer {
public:
    std::string_view TypeName() const override { return "ParticleSystemRenderer"; }
};

} // namespace eng
