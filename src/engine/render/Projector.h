#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace eng {

class Material;

// Projects a material along its object's forward axis onto the surfaces in front of it (ground markers, warning
// areas). Orthographic projectors cover a box orthographicSize half-high and orthographicSize x aspectRatio
// half-wide; perspective ones a frustum of fieldOfView degrees. Rendering is state only: Covers tells which world
// points the projection reaches.
class Projector : public Component {
public:
    std::string_view TypeName() const override { return "Projector"; }
    bool WantsUpdate() const override { return false; }

    bool orthographic = false;
    float orthographicSize = 10;
    float fieldOfView = 60;
    float aspectRatio = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    // Layers whose surfaces the projection skips.
    std::uint32_t ignoreLayers = 0;
    std::shared_ptr<Material> material;

    // The world point lies inside the projected volume (between the clip planes, inside the box or frustum).
    bool Covers(Vector3 world) const;
    // Surfaces of the layer receive the projection.
    bool ProjectsOnLayer(int layer) const { return layer < 0 || layer >= 32 || !((ignoreLayers >> layer) & 1u); }
};

} // namespace eng
