#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace eng::ui {

class Graphic;
class Canvas;

// The mouse is pointer -1; touches use their finger ids (0 and up).
inline constexpr int kMousePointerId = -1;

enum class PointerButton { Left, Right, Middle };

// The top-most pointer target at a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Vector2 screenPosition{};
    bool IsValid() const { return gameObject != nullptr; }
};

// What a UI event handler learns about the pointer. Positions are screen pixels (origin bottom left, y up);
// delta is the movement since the previous frame.
struct PointerEventData {
    int pointerId = kMousePointerId;
    PointerButton button = PointerButton::Left;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    int clickCount = 0;
    double clickTime = 0;
    bool dragging = false;
    // True from the press until the pointer is released or a drag begins.
    bool eligibleForClick = false;
    // A handler can mark the event as used; the event system itself does not consult it.
    bool used = false;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;         // the object the pointer is over
    Ref<GameObject> pointerPress;         // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;      // the object under the pointer at the press
    Ref<GameObject> lastPress;            // for click counting
    Ref<GameObject> pointerDrag;          // the drag handler of the press
    std::vector<Ref<GameObject>> hovered; // every object the pointer is inside (pointerEnter and parents)

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    void Use() { used = true; }
};

} // namespace eng::ui
