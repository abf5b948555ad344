#include "progression/EndGameStarUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "progression/EndGameRewardUIControl.h"

namespace Game {

bool EndGameStarUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->ContainPanel(Name);
}

void EndGameStarUIControl::OnContinue() {
    gameObject().SetActive(false);
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Warning("stage clear: no main canvas for the reward screen");
        return;
    }
    canvas->ShowPanelAsync<EndGameRewardUIControl>(EndGameRewardUIControl::Name, [](EndGameRewardUIControl* panel) {
        if (!panel)
            eng::log::Warning("stage clear: the reward screen \"{}\" could not be opened",
                              EndGameRewardUIControl::Name);
    });
}

} // namespace Game
