#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace eng::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn in the rectangle. Sprites are named; an override sprite, when set, is drawn instead.
// A filled image shows the fill amount (0..1) of its sprite along the fill method from the fill origin.
class Image : public Graphic {
public:
    std::string sprite;
    std::string overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    std::string_view TypeName() const override { return "Image"; }

    // The sprite that is drawn: the override when set, else the sprite.
    const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    bool HasSprite() const { return !activeSprite().empty(); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; NaN reads as 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

} // namespace eng::ui
