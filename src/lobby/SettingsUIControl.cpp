/*
 * Opens, finds and closes the settings panel through the main canvas. ShowSettingPanel stores the
 * caller's callback in the panel, and OnClose, reached directly or through HidePanel, takes it out
 * and runs it.
 */
#include "lobby/SettingsUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Game {

bool SettingsUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void SettingsUIControl::ShowSettingPanel(bool inIsLobby, std::function<void()> inCallBack,
                                         std::function<void(SettingsUIControl*)> inShown) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Warning("settings panel: no main canvas to open it on");
        return;
    }
    canvas->ShowPanelAsync<SettingsUIControl>(Name, [inIsLobby, callback = std::move(inCallBack),
                                                     shown = std::move(inShown)](SettingsUIControl* panel) mutable {
        if (!panel) {
            eng::log::Warning("settings panel \"{}\" could not be opened", Name);
            return;
        }
        // Mode and callback are set before shown runs, so shown sees them and may even close the
        // panel.
        panel->IsLobby = inIsLobby;
        panel->CallBack = std::move(callback);
        if (shown) shown(panel);
    });
}

void SettingsUIControl::HidePanel() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas || !canvas->IsPanelShow(Name)) return;
    if (auto* panel = dynamic_cast<SettingsUIControl*>(canvas->FindPanel(Name))) panel->OnClose();
}

void SettingsUIControl::OnClose() {
    gameObject().SetActive(false);
    // Emptied before the call: a second OnClose runs nothing, and a callback that sets a new
    // CallBack does not have it wiped afterwards.
    auto callback = std::move(CallBack);
    CallBack = nullptr;
    if (callback) callback();
}

} // namespace Game
