/*
 * Keeps a scroll value from 0 to 1 and mirrors it in the handle's anchors. Presses and drags
 * become a value in SetFromPointer, which goes through Set like the public setters, so clamping,
 * step snapping and the change check apply to all of them.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng::ui {

namespace {
bool IsVertical(ScrollbarDirection d) {
    return d == ScrollbarDirection::BottomToTop || d == ScrollbarDirection::TopToBottom;
}
bool IsReversed(ScrollbarDirection d) {
    return d == ScrollbarDirection::RightToLeft || d == ScrollbarDirection::TopToBottom;
}
float Clamp01(float v) {
    // The NaN test is needed because std::clamp would return NaN unchanged.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
} // namespace

void Scrollbar::Set(float v, bool sendCallback) {
    v = Clamp01(v);
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    size_ = Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = IsVertical(direction) ? 1 : 0;
    // The handle can travel only the part of the bar it does not cover. Value 0.25 with size 0.2
    // starts at 0.2 and ends at 0.4; reversed, it spans 0.6 to 0.8.
    float start = value_ * (1.0f - size_);
    if (IsReversed(direction)) start = 1.0f - size_ - start;
    handle->anchorMin[axis] = start;
    handle->anchorMax[axis] = start + size_;
}

void Scrollbar::SetFromPointer(Vector2 screenPosition) {
    const Rect r = RectTransform::Of(gameObject()).ScreenRect();
    const int axis = IsVertical(direction) ? 1 : 0;
    const float length = axis ? r.height : r.width;
    const float travel = length * (1.0f - size_);
    // A handle as long as the bar has no room to move, and dividing by its travel would fail.
    if (travel <= 0.0f) return;
    // On a bar of 200 with size 0.2, a pointer at 100 puts the handle's start at 80 of 160 travel,
    // which is 0.5. Results beyond the ends are clamped in Set.
    const float handleStart = (axis ? screenPosition.y - r.y : screenPosition.x - r.x) - length * size_ / 2.0f;
    float v = handleStart / travel;
    if (IsReversed(direction)) v = 1.0f - v;
    SetValue(v);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data.position);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data.position);
}

} // namespace eng::ui
