/*
 * Opens the panel on the main canvas, setting IsNet before the caller's callback, which may
 * receive null.
 */
#include "activities/ActivityPanel.h"

namespace Game {

void ActivityPanel::ShowPanel(bool inIsNet, std::function<void(ActivityPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, [inIsNet, inCallback = std::move(inCallback)](ActivityPanel* panel) {
        if (panel) panel->IsNet = inIsNet;
        if (inCallback) inCallback(panel);
    });
}

ENG_RECORD_DEFINE(ActivityPanel)

} // namespace Game
