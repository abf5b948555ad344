/*
 * Opens the co-operative room list through the lobby's opener, which also gets a function that
 * calls ShowPanel again with a new callback for a later reopening.
 */
#include "challenges/CoGameRoomListPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void CoGameRoomListPanel::ShowPanel(std::function<void(CoGameRoomListPanel*)> inCallback) {
    LobbyPanelOpener::Open<CoGameRoomListPanel>(
        std::move(inCallback),
        [](std::function<void(CoGameRoomListPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(CoGameRoomListPanel)

} // namespace Game
