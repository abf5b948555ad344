/*
 * Opens the carnival panel through the lobby opener, which receives a step that sets the form, the
 * close callback and a step that repeats the open.
 */
#include "activities/CarnivalPanel.h"

#include <utility>

#include "lobby/LobbyPanelOpener.h"

namespace Game {

void CarnivalPanel::ShowPanel(bool inIsNewAccount, std::function<void(CarnivalPanel*)> inCallback,
                              std::function<void()> inCloseCallback) {
    LobbyPanelOpener::OpenClosable<CarnivalPanel>(
        [inIsNewAccount, inCallback = std::move(inCallback)](CarnivalPanel* panel) {
            if (panel) panel->IsNewAccount = inIsNewAccount;
            if (inCallback) inCallback(panel);
        },
        std::move(inCloseCallback),
        [inIsNewAccount](std::function<void(CarnivalPanel*)> reopened, std::function<void()> onClose) {
            // The form is captured by value, so a reopened panel gets the same form again.
            ShowPanel(inIsNewAccount, std::move(reopened), std::move(onClose));
        });
}

ENG_RECORD_DEFINE(CarnivalPanel)

} // namespace Game
