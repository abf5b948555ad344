#include "equipment/BreakEquipUI.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Game {

void BreakEquipUI::ShowPanel(std::function<void()> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Error("{} needs the main canvas", Name);
        return;
    }
    canvas->ShowPanelAsync<BreakEquipUI>(Name, [callback = std::move(callback)](BreakEquipUI* panel) {
        if (!panel) {
            eng::log::Error("{} could not be shown", Name);
            return;
        }
        panel->Callback = callback;
    });
}

void BreakEquipUI::Finish() {
    gameObject().SetActive(false);
    if (auto done = Callback) done();
}

} // namespace Game
