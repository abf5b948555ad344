/*
 * Opens the seven-day sign-in panel in one of two forms through the lobby's opener. Both public
 * entry points meet in ShowForm, which differs between them by a single flag and hands the opener
 * three things: what to do once the panel is there, what to do on close, and how to open it again.
 */
#include "activities/ActivitySevenDayRewardPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void ActivitySevenDayRewardPanel::ShowPanel(std::function<void(ActivitySevenDayRewardPanel*)> inCallback,
                                            std::function<void()> inCloseCallback) {
    ShowForm(false, std::move(inCallback), std::move(inCloseCallback));
}

void ActivitySevenDayRewardPanel::ShowReturnPanel(std::function<void(ActivitySevenDayRewardPanel*)> inCallback,
                                                  std::function<void()> inCloseCallback) {
    ShowForm(true, std::move(inCallback), std::move(inCloseCallback));
}

void ActivitySevenDayRewardPanel::ShowForm(bool isReturn, std::function<void(ActivitySevenDayRewardPanel*)> inCallback,
                                           std::function<void()> inCloseCallback) {
    LobbyPanelOpener::OpenClosable<ActivitySevenDayRewardPanel>(
        [isReturn, inCallback = std::move(inCallback)](ActivitySevenDayRewardPanel* panel) {
            // The form is set before the caller's callback runs, so a callback that fills the
            // panel already sees the right one.
            if (panel) panel->IsReturn = isReturn;
            if (inCallback) inCallback(panel);
        },
        std::move(inCloseCallback),
        [isReturn](std::function<void(ActivitySevenDayRewardPanel*)> reopened, std::function<void()> onClose) {
            // The flag is captured by value, so a returning-player panel reopens as one.
            ShowForm(isReturn, std::move(reopened), std::move(onClose));
        });
}

ENG_RECORD_DEFINE(ActivitySevenDayRewardPanel)

} // namespace Game
