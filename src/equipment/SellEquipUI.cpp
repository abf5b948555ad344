#include "equipment/SellEquipUI.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Game {

void SellEquipUI::ShowPanel(std::function<void()> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Error("{} needs the main canvas", Name);
        return;
    }
    canvas->ShowPanelAsync<SellEquipUI>(Name, [callback = std::move(callback)](SellEquipUI* panel) {
        if (!panel) {
            eng::log::Error("{} could not be shown", Name);
            return;
        }
        panel->Callback = callback;
    });
}

void SellEquipUI::Finish() {
    gameObject().SetActive(false);
    if (auto done = Callback) done();
}

} // namespace Game
