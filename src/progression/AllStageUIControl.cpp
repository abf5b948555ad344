/*
 * Opens the all-stages panel through the lobby's shared opener.
 */
#include "progression/AllStageUIControl.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void AllStageUIControl::ShowPanel(std::function<void(AllStageUIControl*)> inCallback) {
    LobbyPanelOpener::Open<AllStageUIControl>(
        std::move(inCallback),
        [](std::function<void(AllStageUIControl*)> reopened) { ShowPanel(std::move(reopened)); });
}

} // namespace Game
