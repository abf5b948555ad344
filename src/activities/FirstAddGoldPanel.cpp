/*
 * Opens the panel through the lobby opener; ShowPanel itself serves as the reopening step, since
 * there is no argument to carry over.
 */
#include "activities/FirstAddGoldPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void FirstAddGoldPanel::ShowPanel(std::function<void(FirstAddGoldPanel*)> inCallback,
                                  std::function<void()> inCloseCallback) {
    LobbyPanelOpener::OpenClosable<FirstAddGoldPanel>(std::move(inCallback), std::move(inCloseCallback), ShowPanel);
}

ENG_RECORD_DEFINE(FirstAddGoldPanel)

} // namespace Game
