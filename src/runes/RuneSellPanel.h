#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The bulk rune sell panel. The least form the item screens open; its own work lands with its subsystem, which calls
// Finish when a run is done.
class RuneSellPanel final : public Panel<RuneSellPanel> {
public:
    static constexpr const char* Name = "UI/Rune/RuneSellPanel";

    // Called after a run (a sale or break).
    std::function<void()> Callback;

    // Shows the panel on the main canvas with the callback; without the canvas or the panel nothing happens
    // (logged).
    static void ShowPanel(std::function<void()> callback) {
        Open(PanelCanvas::Main, [callback = std::move(callback)](RuneSellPanel& panel) { panel.Callback = callback; });
    }
    // Hides the panel and calls the callback.
    void Finish();
};
ENG_RECORD(RuneSellPanel)
ENG_REGISTER_COMPONENT(RuneSellPanel)

} // namespace Game
