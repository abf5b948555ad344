#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class Camera;
}

namespace eng::ui {

class RectTransform;

// Screen points against interface rectangles.
namespace RectTransformUtility {

// The world point where the screen point lies on the rectangle's plane, seen through the camera: the camera's ray
// through the point meets the plane through the rectangle's object (its world position, facing along its forward
// axis). Without a camera (a rectangle on an overlay canvas) world and screen coincide: the point itself at z 0.
// False, leaving `worldPoint` as it was, when the ray runs along the plane or meets it behind the camera.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);

// Moves the rectangle (its anchored position; anchors and size kept) so that its pivot lies at the screen point.
void SetPivotScreenPosition(RectTransform& rect, Vector2 screenPoint);

} // namespace RectTransformUtility
} // namespace eng::ui
