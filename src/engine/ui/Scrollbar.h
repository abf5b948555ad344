#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A scroll position (value 0..1) with a handle covering `size` (0..1) of the bar; numberOfSteps above 1 snaps
// the value to that many evenly spaced positions. Dragging along the bar moves the handle's centre to the pointer.
class Scrollbar : public Selectable, public IDragHandler {
public:
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    int numberOfSteps = 0;
    Event<float> onValueChanged;

    std::string_view TypeName() const override { return "Scrollbar"; }

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(float size);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float value, bool sendCallback);
    void SetFromPointer(Vector2 screenPosition);
    void UpdateVisuals();
    float value_ = 0.0f;
    float size_ = 0.2f;
};

} // namespace eng::ui
