#pragma once

#include "core/ui/CanvasControl.h"

namespace Game {

// The panel T (registered under T::Name) on the top canvas while its object is active; null otherwise.
template <class T> T* ShownOnTopCanvas() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas || !canvas->IsPanelShow(T::Name)) return nullptr;
    return dynamic_cast<T*>(canvas->FindPanel(T::Name));
}

// Hides the panel T on the top canvas when it shows there.
template <class T> void HideOnTopCanvas() {
    if (T* panel = ShownOnTopCanvas<T>()) panel->Hide();
}

} // namespace Game
