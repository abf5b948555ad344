/*
 * Opens the expedition panel through the lobby's opener, passing along a function that calls
 * ShowPanel again when the panel is reopened.
 */
#include "challenges/ExpeditionPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void ExpeditionPanel::ShowPanel(std::function<void(ExpeditionPanel*)> inCallback) {
    LobbyPanelOpener::Open<ExpeditionPanel>(
        std::move(inCallback), [](std::function<void(ExpeditionPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(ExpeditionPanel)

} // namespace Game
