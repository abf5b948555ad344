/*
 * Looks up the rectangle, canvas and canvas groups through the owning object on each call and
 * caches none of them, so a change of parent needs no refresh here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

// The rectangle test runs last, after the cheaper flag checks.
bool Graphic::IsRaycastHit(Vector2 screenPoint) const {
    return raycastTarget && isActiveAndEnabled() && rectTransform().ContainsScreenPoint(screenPoint);
}

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::EffectiveAlpha(gameObject());
}

} // namespace eng::ui
