/*
 * Opens a panel on the main canvas whose continue button hides it and then opens the reward
 * screen, so the two screens follow one another.
 */
#include "progression/EndGameStarUIControl.h"

#include "core/ui/CanvasControl.h"
#include "progression/EndGameRewardUIControl.h"

namespace Game {

void EndGameStarUIControl::ShowPanel() {
    Open(PanelCanvas::Main, {});
}

bool EndGameStarUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->ContainPanel(Name);
}

void EndGameStarUIControl::OnAwake() {
    Listen(ContinueButton, &EndGameStarUIControl::OnContinue);
}

void EndGameStarUIControl::OnContinue() {
    Hide();
    EndGameRewardUIControl::ShowPanel();
}

} // namespace Game
