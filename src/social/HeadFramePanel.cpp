/*
 * Opens the head-frame screen through the lobby's opener, which also receives a function that
 * calls ShowPanel again with another callback.
 */
#include "social/HeadFramePanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void HeadFramePanel::ShowPanel(std::function<void(HeadFramePanel*)> inCallback) {
    LobbyPanelOpener::Open<HeadFramePanel>(
        std::move(inCallback), [](std::function<void(HeadFramePanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(HeadFramePanel)

} // namespace Game
