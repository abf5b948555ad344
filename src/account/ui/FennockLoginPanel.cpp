/*
 * Shows a user name and passes the player's answer, true or false, to the callback given to
 * ShowPanel. The callback stays stored in the panel until the next ShowPanel replaces it.
 */
#include "account/ui/FennockLoginPanel.h"

#include <utility>

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"

namespace Game {

void FennockLoginPanel::OnAwake() {
    Listen(OKButton, &FennockLoginPanel::OnOK);
    Listen(ChangeAccountButton, &FennockLoginPanel::OnChangeAccount);
}

void FennockLoginPanel::ShowPanel(const std::string& userName, std::function<void(bool)> callback) {
    Open(PanelCanvas::Main, [userName, callback](FennockLoginPanel& panel) {
        if (auto* text = panel.UserName.Get()) text->text = userName;
        panel.Callback = callback;
    });
}

void FennockLoginPanel::OnOK() {
    // Copied to a local first, and the panel hidden before the call, so a callback that opens the
    // panel again neither replaces the function being run nor has its new panel hidden.
    auto callback = Callback;
    gameObject().SetActive(false);
    if (callback) callback(true);
}

void FennockLoginPanel::OnChangeAccount() {
    auto callback = Callback;
    gameObject().SetActive(false);
    if (callback) callback(false);
}

ENG_RECORD_DEFINE(FennockLoginPanel, ENG_LISTED_FIELDS(GC_FENNOCK_LOGIN_PANEL_FIELDS))

} // namespace Game
