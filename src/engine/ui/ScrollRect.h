#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

// A view (the viewport, or this object's rectangle) onto a larger content rectangle that is dragged or
// scrolled. Dragging moves the content with the pointer; on release it keeps its velocity (with inertia),
// slowing by decelerationRate per second; out-of-bounds content springs back (Elastic, in about
// `elasticity` seconds) or is held inside (Clamped). Content smaller than the view sits at its top-left.
// The normalized position is 0..1 per axis: horizontal 0 = left edge shown, vertical 1 = top edge shown.
// Movement runs on unscaled time, so a paused game can still scroll.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 20.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Event<Vector2> onValueChanged;

    std::string_view TypeName() const override { return "ScrollRect"; }
    void LateUpdate() override;

    // Content velocity in canvas units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    // The view and content rectangles in canvas units.
    Rect ViewRect() const;
    Rect ContentRect() const;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    // The move that would bring the content (after moving it by `delta`) back within bounds.
    Vector2 CalculateOffset(Vector2 delta) const;
    void MoveContent(Vector2 delta);
    float CanvasScale() const;
    void NotifyIfMoved();

    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 lastPosition_{};
    bool hasLastPosition_ = false;
};

} // namespace eng::ui
