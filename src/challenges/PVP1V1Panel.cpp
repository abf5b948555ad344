/*
 * Opens the panel through LobbyPanelOpener, also giving it a function that calls ShowPanel again
 * with a new callback.
 */
#include "challenges/PVP1V1Panel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void PVP1V1Panel::ShowPanel(std::function<void(PVP1V1Panel*)> inCallback) {
    LobbyPanelOpener::Open<PVP1V1Panel>(
        std::move(inCallback), [](std::function<void(PVP1V1Panel*)> reopened) { ShowPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(PVP1V1Panel)

} // namespace Game
