/*
 * Shows the signed-in SDK user's name and passes the player's choice to the callback given to
 * ShowPanel: true for OK, false for another account. The panel opens asynchronously, so name and
 * callback travel in the lambda and are set once it exists.
 */
#include "account/FennockLoginPanel.h"

#include <utility>

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"

namespace Game {

void FennockLoginPanel::Awake() {
    eng::ui::Listen(OKButton, *this, &FennockLoginPanel::OnOK);
    eng::ui::Listen(ChangeAccountButton, *this, &FennockLoginPanel::OnChangeAccount);
}

void FennockLoginPanel::ShowPanel(const std::string& userName, std::function<void(bool)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Error("edition login: no main canvas; the confirmation panel cannot open");
        return;
    }
    canvas->ShowPanelAsync<FennockLoginPanel>(
        Name, [userName, callback = std::move(callback)](FennockLoginPanel* panel) {
            if (!panel) {
                eng::log::Error("edition login: the panel \"{}\" could not be opened", Name);
                return;
            }
            if (auto* text = panel->UserName.Get()) text->text = userName;
            panel->Callback = callback;
        });
}

void FennockLoginPanel::OnOK() {
    // Copied to a local and called last, after the panel is hidden, so the callback may open the
    // panel again and replace Callback without disturbing this call.
    auto callback = Callback;
    gameObject().SetActive(false);
    if (callback) callback(true);
}

void FennockLoginPanel::OnChangeAccount() {
    auto callback = Callback;
    gameObject().SetActive(false);
    if (callback) callback(false);
}

} // namespace Game
