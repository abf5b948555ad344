/*
 * Opens the role menu through the main canvas. Without a canvas the callback gets null before
 * ShowPanel returns; otherwise it runs once the panel request ends, with null if opening failed.
 */
#include "roles/RoleSelectUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"

namespace Game {

void RoleSelectUIControl::ShowPanel(std::function<void(RoleSelectUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Error("RoleSelectUIControl: no main canvas; the role menu cannot open");
        if (callback) callback(nullptr);
        return;
    }
    canvas->ShowPanelAsync<RoleSelectUIControl>(Name, [callback = std::move(callback)](RoleSelectUIControl* menu) {
        if (!menu) eng::log::Error("RoleSelectUIControl: \"{}\" could not be opened", Name);
        if (callback) callback(menu);
    });
}

} // namespace Game
