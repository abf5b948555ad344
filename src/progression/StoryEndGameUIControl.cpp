#include "progression/StoryEndGameUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"

namespace Game {

bool StoryEndGameUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void StoryEndGameUIControl::OnLobby() {
    gameObject().SetActive(false);
    auto callback = CallBack;
    if (callback) callback(false);
}

} // namespace Game
