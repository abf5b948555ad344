/*
 * Shows the reward screen, which needs no data or callback from its caller, and leads from its
 * lobby button back to the lobby.
 */
#include "progression/EndGameRewardUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"
#include "progression/StageControl.h"

namespace Game {

void EndGameRewardUIControl::ShowPanel() {
    Open(PanelCanvas::Main, {});
}

bool EndGameRewardUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    // Without a main canvas the answer is simply false.
    return canvas && canvas->ContainPanel(Name);
}

void EndGameRewardUIControl::OnAwake() {
    Listen(LobbyButton, &EndGameRewardUIControl::OnClickLobby);
}

void EndGameRewardUIControl::OnClickLobby() {
    Hide();
    StageControl::GoBackLobby();
}

} // namespace Game
