/*
 * Shows the defeat screen and leads from its lobby button back to the lobby, running the caller's
 * close callback on the way.
 */
#include "progression/EndGameFailUIControl.h"

#include "core/ui/CanvasControl.h"
#include "progression/StageControl.h"

namespace Game {

void EndGameFailUIControl::ShowPanel(std::function<void()> inCloseCallBack) {
    Open(PanelCanvas::Main,
         [callback = std::move(inCloseCallBack)](EndGameFailUIControl& panel) { panel.CloseCallBack = callback; });
}

bool EndGameFailUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void EndGameFailUIControl::OnAwake() {
    Listen(LobbyButton, &EndGameFailUIControl::OnClickLobby);
}

void EndGameFailUIControl::OnClickLobby() {
    Hide();
    // The member is emptied before the call, so a second click or a callback that comes back here
    // cannot run it twice.
    if (auto callback = std::exchange(CloseCallBack, {})) callback();
    StageControl::GoBackLobby();
}

} // namespace Game
