#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

// A texture drawn in the rectangle, through a uv rectangle (the part of the texture shown, 0..1).
// The texture is a name and an opaque handle that a renderer (or a render-texture owner) understands.
class RawImage : public Graphic {
public:
    std::string textureName;
    std::shared_ptr<const void> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    std::string_view TypeName() const override { return "RawImage"; }
    bool HasTexture() const { return texture != nullptr || !textureName.empty(); }
};

} // namespace eng::ui
