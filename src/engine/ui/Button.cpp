#include "engine/ui/Button.h"

namespace eng::ui {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left) Press();
}

} // namespace eng::ui
