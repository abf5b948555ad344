/*
 * Opens the battle-pass panel through the lobby's opener, which also receives ShowPanel itself so
 * that the panel can be reopened the same way.
 */
#include "events/BattlePassUIControl.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void BattlePassUIControl::ShowPanel(std::function<void(BattlePassUIControl*)> inCallback,
                                    std::function<void()> inCloseCallback) {
    LobbyPanelOpener::OpenClosable<BattlePassUIControl>(std::move(inCallback), std::move(inCloseCallback), ShowPanel);
}

ENG_RECORD_DEFINE(BattlePassUIControl)

} // namespace Game
