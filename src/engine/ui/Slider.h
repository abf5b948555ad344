#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue (0..1 by default), set from code or by pressing and dragging along its
// rectangle. The fill rectangle's anchors and the handle's anchors follow the value, as a renderer would show it.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    std::string_view TypeName() const override { return "Slider"; }

    float value() const { return value_; }
    // Clamped to the range (rounded with wholeNumbers); NaN reads as minValue. Raises onValueChanged on change.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float value, bool sendCallback);
    void SetFromPointer(Vector2 screenPosition);
    void UpdateVisuals();
    float value_ = 0.0f;
};

} // namespace eng::ui
