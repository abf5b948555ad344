#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    if (!camera) {
        worldPoint = Vector3{screenPoint.x, screenPoint.y, 0.0f};
        return true;
    }
    const Ray ray = camera->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0.0f});
    const Vector3 normal = rect.transform().forward();
    const float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) return false;
    const float distance = Vector3::Dot(rect.transform().position() - ray.origin, normal) / along;
    if (distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

void SetPivotScreenPosition(RectTransform& rect, Vector2 screenPoint) {
    const RectPlacement placement = rect.Placement();
    float factor = 1.0f;
    if (Canvas* canvas = rect.canvas()) factor = canvas->rootCanvas()->scaleFactor;
    if (factor == 0.0f) return;
    // The pivot moves by the canvas-unit offset, divided by the parents' scale (anchored positions are in the
    // parent's units).
    const Vector3 own = rect.transform().localScale;
    const Vector2 parentScale{own.x != 0.0f ? placement.scale.x / own.x : placement.scale.x,
                              own.y != 0.0f ? placement.scale.y / own.y : placement.scale.y};
    if (parentScale.x == 0.0f || parentScale.y == 0.0f) return;
    const Vector2 offset = screenPoint / factor - placement.pivot;
    rect.anchoredPosition = rect.anchoredPosition + Vector2{offset.x / parentScale.x, offset.y / parentScale.y};
}

} // namespace eng::ui::RectTransformUtility
