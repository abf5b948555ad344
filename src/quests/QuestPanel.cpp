/*
 * Opens the quest panel through the lobby's opener, handing it a second function that runs
 * ShowPanel again for a reopening.
 */
#include "quests/QuestPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void QuestPanel::ShowPanel(std::function<void(QuestPanel*)> inCallback) {
    LobbyPanelOpener::Open<QuestPanel>(
        std::move(inCallback), [](std::function<void(QuestPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(QuestPanel)

} // namespace Game
