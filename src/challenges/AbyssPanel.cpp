#include "challenges/AbyssPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void AbyssPanel::ShowPanel(std::function<void(AbyssPanel*)> inCallback) {
    LobbyPanelOpener::Open<AbyssPanel>(
        std::move(inCallback), [](std::function<void(AbyssPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(AbyssPanel)

} // namespace Game
