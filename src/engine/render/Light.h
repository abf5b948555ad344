#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light as state: kind, colour, strength, shadow settings and the layers it lights.
class Light : public Component {
public:
    std::string_view TypeName() const override { return "Light"; }
    bool WantsUpdate() const override { return false; }

    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    float shadowBias = 0.05f;
    float shadowNormalBias = 0.4f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    // Adds or removes a named layer from the culling mask; false (logged) for an unknown name.
    bool IncludeLayer(std::string_view layerName);
    bool ExcludeLayer(std::string_view layerName);
    bool LightsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
};

} // namespace eng
