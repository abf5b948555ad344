/*
 * Scrolls a content rectangle behind a view by changing its anchored position. Drags and the wheel
 * go through MoveContent, which drops locked axes, while LateUpdate adds inertia and the elastic
 * pull; the normalized setters shift the content directly. CalculateOffset measures how far the
 * content is out of bounds, for both the spring and the clamp. These paths end in NotifyIfMoved,
 * which updates the scrollbars and raises the event only when the position differs from the last
 * one reported.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace eng::ui {

Rect ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v->Placement().CanvasRect();
    return RectTransform::Of(gameObject()).Placement().CanvasRect();
}

Rect ScrollRect::ContentRect() const {
    RectTransform* c = content.Get();
    return c ? c->Placement().CanvasRect() : Rect{};
}

float ScrollRect::CanvasScale() const {
    Canvas* c = gameObject().GetComponentInParent<Canvas>();
    const float f = c ? c->rootCanvas()->scaleFactor : 1.0f;
    // OnDrag divides by this, so a scale of zero or less is replaced by 1.
    return f > 0.0f ? f : 1.0f;
}

// Compares edges in canvas units with y pointing up. With a view from 0 to 300 and content 500
// wide, a left edge at 40 gives -40, and a left edge at -250 puts the right edge at 250 and gives
// +50. Content no larger than the view is aligned to the left and top edges.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Rect v = ViewRect();
    Rect c = ContentRect();
    c.x += delta.x;
    c.y += delta.y;
    if (horizontal) {
        if (c.width <= v.width || c.XMin() > v.XMin())
            offset.x = v.XMin() - c.XMin();
        else if (c.XMax() < v.XMax())
            offset.x = v.XMax() - c.XMax();
    }
    if (vertical) {
        if (c.height <= v.height || c.YMax() < v.YMax())
            offset.y = v.YMax() - c.YMax();
        else if (c.YMin() > v.YMin())
            offset.y = v.YMin() - c.YMin();
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    c->anchoredPosition += delta;
}

Vector2 ScrollRect::normalizedPosition() const {
    const Rect v = ViewRect();
    const Rect c = ContentRect();
    Vector2 n;
    const float hiddenX = c.width - v.width;
    const float hiddenY = c.height - v.height;
    // Content that fits has nothing hidden to divide by, so it reports left (0) and top (1).
    // Otherwise, content 1000 high in a view of 400 hides 600; with its bottom edge 150 below the
    // view's, y is 150 / 600 = 0.25.
    n.x = hiddenX > 0 ? std::clamp((v.XMin() - c.XMin()) / hiddenX, 0.0f, 1.0f) : 0.0f;
    n.y = hiddenY > 0 ? std::clamp((v.YMin() - c.YMin()) / hiddenY, 0.0f, 1.0f) : 1.0f;
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Each axis notifies separately, so a listener can be called twice, the first time with the
    // old vertical position.
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    RectTransform* ct = content.Get();
    if (!ct || std::isnan(value)) return;
    const Rect v = ViewRect();
    const Rect c = ContentRect();
    const float hidden = c.width - v.width;
    if (hidden <= 0) return;
    const float targetMin = v.XMin() - std::clamp(value, 0.0f, 1.0f) * hidden;
    // Applying the difference between the wanted and the current edge works whatever the content's
    // anchors and pivot are. Velocity is left alone, so running inertia continues from the new
    // place.
    ct->anchoredPosition.x += targetMin - c.XMin();
    NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* ct = content.Get();
    if (!ct || std::isnan(value)) return;
    const Rect v = ViewRect();
    const Rect c = ContentRect();
    const float hidden = c.height - v.height;
    if (hidden <= 0) return;
    const float targetMin = v.YMin() - std::clamp(value, 0.0f, 1.0f) * hidden;
    ct->anchoredPosition.y += targetMin - c.YMin();
    NotifyIfMoved();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // Other buttons leave dragging_ unset, and OnDrag then ignores their movement.
    if (data.button != PointerButton::Left) return;
    dragging_ = true;
    velocity_ = Vector2::zero;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_) return;
    // Pointer movement is in screen pixels and the content moves in canvas units, so the scale is
    // divided out.
    const Vector2 delta = data.delta / CanvasScale();
    MoveContent(delta);
    if (movementType == MovementType::Clamped) MoveContent(CalculateOffset(Vector2::zero));
    const float dt = Time::unscaledDeltaTime();
    // Blending smooths uneven pointer steps: at 60 frames per second each step weighs about 0.17,
    // and from a dt of 0.1 the new speed replaces the old one. The dt check prevents a division by
    // zero.
    if (inertia && dt > 0) velocity_ = Vector2::Lerp(velocity_, delta / dt, std::min(1.0f, dt * 10.0f));
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    Vector2 delta = data.scrollDelta;
    delta.y = -delta.y; // wheel up scrolls the content down
    // When only one axis can scroll, the stronger wheel component drives it, so a sideways wheel
    // still moves a vertical view.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    MoveContent(delta * scrollSensitivity);
    if (movementType == MovementType::Clamped) MoveContent(CalculateOffset(Vector2::zero));
    NotifyIfMoved();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    // During a drag the pointer alone moves the content, so elastic content may be pulled out of
    // bounds and springs back after release.
    if (!dragging_ && dt > 0) {
        const Vector2 offset = CalculateOffset(Vector2::zero);
        Vector2 move;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                // Springs back exponentially; snaps once within half a unit.
                const float step = offset[axis] * (1.0f - std::exp(-dt / std::max(elasticity, 1e-3f)));
                move[axis] = std::fabs(offset[axis] - step) < 0.5f ? offset[axis] : step;
                velocity_[axis] = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second however many frames that takes.
                // Speeds under 1 are cut to 0 so that the movement ends.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0;
                move[axis] = velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        MoveContent(move);
        if (movementType == MovementType::Clamped) MoveContent(CalculateOffset(Vector2::zero));
    }
    // Runs during drags and at zero dt too, which also reports positions written straight to the
    // content, as RecyclingList does.
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content.Get();
    if (!c) return;
    if (hasLastPosition_ && c->anchoredPosition == lastPosition_) return;
    hasLastPosition_ = true;
    // Stored before the event is raised, so a listener that calls back in without moving the
    // content does not trigger it again.
    lastPosition_ = c->anchoredPosition;
    const Vector2 n = normalizedPosition();
    // The silent setter keeps the scrollbars from raising their own change events in answer to
    // this update.
    if (Scrollbar* h = horizontalScrollbar.Get()) h->SetValueWithoutNotify(n.x);
    if (Scrollbar* v = verticalScrollbar.Get()) v->SetValueWithoutNotify(n.y);
    onValueChanged.Invoke(n);
}

} // namespace eng::ui
