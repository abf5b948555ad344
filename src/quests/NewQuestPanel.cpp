/*
 * Opens the quest panel through the lobby's opener, giving it a lambda that calls ShowPanel again
 * to reopen it.
 */
#include "quests/NewQuestPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void NewQuestPanel::ShowPanel(std::function<void(NewQuestPanel*)> inCallback) {
    LobbyPanelOpener::Open<NewQuestPanel>(
        std::move(inCallback), [](std::function<void(NewQuestPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(NewQuestPanel)

} // namespace Game
