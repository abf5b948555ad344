#include "account/FennockLoginPanel.h"

#include <utility>

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Game {

void FennockLoginPanel::Awake() {
    eng::Ref<FennockLoginPanel> self(this);
    if (auto* button = OKButton.Get())
        button->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->OnOK();
        });
    if (auto* button = ChangeAccountButton.Get())
        button->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->OnChangeAccount();
        });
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
