/*
 * Opens the seven-day panel through the lobby's opener, which also receives ShowPanel itself so
 * that the panel can be opened again the same way.
 */
#include "events/SevenDayRewardPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void SevenDayRewardPanel::ShowPanel(std::function<void(SevenDayRewardPanel*)> inCallback,
                                    std::function<void()> inCloseCallback) {
    LobbyPanelOpener::OpenClosable<SevenDayRewardPanel>(std::move(inCallback), std::move(inCloseCallback), ShowPanel);
}

ENG_RECORD_DEFINE(SevenDayRewardPanel)

} // namespace Game
