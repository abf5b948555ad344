/*
 * Opens the lobby panel through LobbyPanelOpener, handing it ShowPanel itself as the way to open
 * the panel again.
 */
#include "rooms/NetLobbyPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void NetLobbyPanel::ShowPanel(std::function<void(NetLobbyPanel*)> inCallback) {
    LobbyPanelOpener::Open<NetLobbyPanel>(
        std::move(inCallback), [](std::function<void(NetLobbyPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(NetLobbyPanel)

} // namespace Game
