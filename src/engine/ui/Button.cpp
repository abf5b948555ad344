/*
 * One flag, held_, pairs onPress with onRelease whether the hold comes from a pointer or from
 * code, while onClick is raised apart from it.
 */
#include "engine/ui/Button.h"

namespace eng::ui {

bool Button::Press() {
    if (!Hold()) return false;
    Release();
    onClick.Invoke();
    return true;
}

bool Button::Hold() {
    if (!IsInteractable()) return false;
    if (held_) return true;
    held_ = true;
    onPress.Invoke();
    return true;
}

void Button::Release() {
    if (!held_) return;
    // Cleared before the listeners run, so a listener that calls Release again finds nothing held.
    held_ = false;
    onRelease.Invoke();
}

void Button::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left) Hold();
}

void Button::OnPointerUp(PointerEventData& data) {
    Selectable::OnPointerUp(data);
    Release();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    Release();
}

} // namespace eng::ui
