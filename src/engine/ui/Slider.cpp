/*
 * Maps a value between minValue and maxValue to a fraction along the bar and back, and shows it
 * through the anchors of the fill and handle. Pointer input is turned into a fraction, then a
 * value, and ends in Set, where limits, rounding and change detection apply.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng::ui {

namespace {
bool IsVertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool IsReversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
} // namespace

void Slider::Set(float v, bool sendCallback) {
    // The limits may be given in descending order, but std::clamp requires the lower one first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::isnan(v) ? lo : std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value neither touches the visuals nor raises the event.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Descending limits work too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75. Equal
    // limits are answered above to avoid dividing by zero.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(std::isnan(normalized) ? 0.0f : normalized, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const int axis = IsVertical(direction) ? 1 : 0;
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. Only the anchors along the
        // slider's axis are written; the other axis keeps its layout.
        fill->anchorMin[axis] = IsReversed(direction) ? 1.0f - n : 0.0f;
        fill->anchorMax[axis] = IsReversed(direction) ? 1.0f : n;
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = IsReversed(direction) ? 1.0f - n : n;
        // Both anchors meet at one point, so the handle's length does not vary with the value.
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

void Slider::SetFromPointer(Vector2 screenPosition) {
    const Rect r = RectTransform::Of(gameObject()).ScreenRect();
    const int axis = IsVertical(direction) ? 1 : 0;
    const float length = axis ? r.height : r.width;
    if (length <= 0.0f) return;
    // A pointer 50 along a bar of 200 gives 0.25, or 0.75 when reversed. Dragging past an end is
    // allowed, as SetNormalizedValue clamps the fraction.
    float n = ((axis ? screenPosition.y - r.y : screenPosition.x - r.x)) / length;
    if (IsReversed(direction)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base class records the press first, so a listener called by the value change already
    // sees the slider as pressed.
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data.position);
}

} // namespace eng::ui
