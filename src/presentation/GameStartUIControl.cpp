/*
 * Opens the panel on the main canvas; once started, it triggers its animation and hides itself
 * HideTime seconds later.
 */
#include "presentation/GameStartUIControl.h"

namespace Game {

void GameStartUIControl::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

void GameStartUIControl::HidePanel() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->GetPanelAsync<GameStartUIControl>(Name, [](GameStartUIControl* panel) {
        if (panel) panel->Hide();
    });
}

void GameStartUIControl::Start() {
    StartCoroutine(Play());
}

eng::Routine GameStartUIControl::Play() {
    co_yield eng::WaitEndOfFrame{};
    if (eng::Animator* animator = GameStartAnimator.Get()) animator->SetTrigger("Start");
    // Counted from the trigger, and waited out without an animator too, so the panel still closes.
    co_yield eng::WaitSeconds{HideTime};
    Hide();
}

ENG_RECORD_DEFINE(GameStartUIControl, ENG_FIELD(GameStartAnimator), ENG_FIELD(HideTime))

} // namespace Game
