/*
 * Opens the command panel and ties its button to the restart of the account's first-fail record.
 */
#include "devtools/GmCmdUIControl.h"

#include "account/AccountManager.h"
#include "activities/BusinessActivityManager.h"
#include "core/GameControl.h"

namespace Game {

void GmCmdUIControl::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

void GmCmdUIControl::OnAwake() {
    Listen(OnRestartFirstFailGameButton, &GmCmdUIControl::OnRestartFirstFailGame);
}

void GmCmdUIControl::OnRestartFirstFailGame() {
    AccountManager* account = GameControl::HeldAccountManager();
    // The account is looked up at each press, so the panel holds no pointer to it; without one the
    // press does nothing.
    if (account && account->BusinessActivityManager) account->BusinessActivityManager->RestartFirstFailGameRecord();
}

ENG_RECORD_DEFINE(GmCmdUIControl, ENG_LISTED_FIELDS(GC_GM_CMD_UI_CONTROL_FIELDS))

} // namespace Game
