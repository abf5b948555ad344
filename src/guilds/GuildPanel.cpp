/*
 * Opens the panel through LobbyPanelOpener, handing over ShowGuildPanel itself as the step that
 * opens the panel again later.
 */
#include "guilds/GuildPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void GuildPanel::ShowGuildPanel(std::function<void(GuildPanel*)> inCallback) {
    LobbyPanelOpener::Open<GuildPanel>(
        std::move(inCallback), [](std::function<void(GuildPanel*)> reopened) { ShowGuildPanel(std::move(reopened)); });
}

ENG_RECORD_DEFINE(GuildPanel)

} // namespace Game
