#pragma once

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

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

// Opens the panel registered under that name on the main canvas (whatever component the registry holds for it) and,
// once it shows, fills the T on its object (its SetData()). A missing canvas or panel is logged as the store's.
template <class T> void ShowRegisteredAndFill(const char* name) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Warning("store: no main canvas; \"{}\" not opened", name);
        return;
    }
    canvas->ShowPanelAsync<eng::Component>(name, [name](eng::Component* shown) {
        if (!shown) {
            eng::log::Warning("store: \"{}\" could not be opened", name);
            return;
        }
        if (T* panel = shown->gameObject().GetComponent<T>()) panel->SetData();
    });
}

} // namespace Game
