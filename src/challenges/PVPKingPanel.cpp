/*
 * Opens the panel through LobbyPanelOpener, also giving it a function that calls ShowPanel again
 * with a new callback.
 */
#include "challenges/PVPKingPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void PVPKingPanel::ShowPanel(std::function<void(PVPKingPanel*)> inCallback) {
    LobbyPanelOpener::Open<PVPKingPanel>(
        std::move(inCallback), [](std::function<void(PVPKingPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(PVPKingPanel)

} // namespace Game
