/*
 * Opens the reward minigame's panel on the main canvas, storing the close callback before the
 * caller's callback runs, which gets null when no panel opens.
 */
#include "events/LittleMaryUIPanel.h"

#include <utility>

namespace Game {

void LittleMaryUIPanel::ShowPanel(std::function<void(LittleMaryUIPanel*)> inCallback,
                                  std::function<void()> inCloseCallback) {
    OpenOrNull(PanelCanvas::Main, [inCallback = std::move(inCallback), inCloseCallback](LittleMaryUIPanel* panel) {
        if (panel) panel->CloseCallback = inCloseCallback;
        if (inCallback) inCallback(panel);
    });
}

ENG_RECORD_DEFINE(LittleMaryUIPanel)

} // namespace Game
