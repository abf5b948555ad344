#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng::ui {

class Canvas;
class RectTransform;

// Something drawn in a UI rectangle: a colour (with alpha) and whether it takes pointer hits. A graphic with
// raycastTarget off lets pointers through to what lies under it.
class Graphic : public Component {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    bool WantsUpdate() const override { return false; }
    void Awake() override;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;
    // Whether this graphic, as it stands, would take a pointer at a screen point: enabled, active, raycast
    // target on and the point inside its rectangle (the walk of the event system checks the rest).
    bool IsRaycastHit(Vector2 screenPoint) const;
    // The colour's alpha times the alphas of the canvas groups above.
    float EffectiveAlpha() const;
    void SetAlpha(float alpha) { color.a = alpha; }
};

} // namespace eng::ui
