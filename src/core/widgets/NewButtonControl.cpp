/*
 * Pointer down sets IsPress; pointer up and exit share Release, which clears it and notifies.
 */
#include "core/widgets/NewButtonControl.h"

namespace Game {

void NewButtonControl::OnPointerDown(eng::ui::PointerEventData& /*data*/) {
    IsPress = true;
    if (OnPressChange) OnPressChange(true);
    OnButtonDown.Invoke();
}

void NewButtonControl::OnPointerUp(eng::ui::PointerEventData& /*data*/) {
    Release();
}

void NewButtonControl::OnPointerExit(eng::ui::PointerEventData& /*data*/) {
    Release();
}

void NewButtonControl::OnDisable() {
    IsPress = false;
}

void NewButtonControl::Release() {
    if (!IsPress) return;
    // Cleared before notifying, so a handler that reads IsPress finds the press over.
    IsPress = false;
    if (OnPressChange) OnPressChange(false);
    OnButtonUp.Invoke();
}

} // namespace Game
