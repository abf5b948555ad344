/*
 * Opens the panel on the main canvas with a callback, and hides it in Finish before that callback
 * runs.
 */
#include "equipment/BreakEquipUI.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Game {

void BreakEquipUI::ShowPanel(std::function<void()> callback) {
    Open(PanelCanvas::Main, [callback](BreakEquipUI& panel) { panel.Callback = callback; });
}

void BreakEquipUI::Finish() {
    gameObject().SetActive(false);
    // Runs a copy, so the callback may replace Callback while it runs.
    if (auto done = Callback) done();
}

} // namespace Game
