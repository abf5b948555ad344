#include "progression/EndGameRewardUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"
#include "progression/StageControl.h"

namespace Game {

bool EndGameRewardUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->ContainPanel(Name);
}

void EndGameRewardUIControl::OnClickLobby() {
    gameObject().SetActive(false);
    StageControl::GoBackLobby();
}

} // namespace Game
