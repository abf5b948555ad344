/*
 * Opens the panel through the lobby's opener and hands it a way to call ShowPanel again, so that a
 * reopening takes the same path as the first opening.
 */
#include "challenges/WorldBossPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void WorldBossPanel::ShowPanel(std::function<void(WorldBossPanel*)> inCallback) {
    LobbyPanelOpener::Open<WorldBossPanel>(
        std::move(inCallback), [](std::function<void(WorldBossPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(WorldBossPanel)

} // namespace Game
