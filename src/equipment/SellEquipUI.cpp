/*
 * Opens the sell panel with a completion callback, and hides it and calls back when a run ends.
 */
#include "equipment/SellEquipUI.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Game {

void SellEquipUI::ShowPanel(std::function<void()> callback) {
    Open(PanelCanvas::Main, [callback](SellEquipUI& panel) { panel.Callback = callback; });
}

void SellEquipUI::Finish() {
    gameObject().SetActive(false);
    // A copy is called, so the callback may replace Callback while it runs.
    if (auto done = Callback) done();
}

} // namespace Game
