/*
 * Opens the end screen of a story stage and hands the player's choice back through one stored
 * callback. ShowPanel fills the panel's state, OnAwake wires the two buttons, and both buttons end
 * in Answer.
 */
#include "progression/StoryEndGameUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"

namespace Game {

void StoryEndGameUIControl::ShowPanel(bool inIsBattleStory, bool inIsSingleButton,
                                      std::function<void(bool)> inCallBack) {
    Open(PanelCanvas::Main,
         [inIsBattleStory, inIsSingleButton, callback = std::move(inCallBack)](StoryEndGameUIControl& panel) {
             panel.IsBattleStory = inIsBattleStory;
             panel.IsSingleButton = inIsSingleButton;
             panel.CallBack = callback;
             // Set in both directions, so a panel that last showed a single button gets its
             // continue button back.
             if (eng::ui::Button* goOn = panel.ContinueButton.Get()) goOn->gameObject().SetActive(!inIsSingleButton);
         });
}

bool StoryEndGameUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void StoryEndGameUIControl::OnAwake() {
    Listen(ContinueButton, &StoryEndGameUIControl::OnContinue);
    Listen(LobbyButton, &StoryEndGameUIControl::OnLobby);
}

void StoryEndGameUIControl::OnContinue() {
    Answer(true);
}

void StoryEndGameUIControl::OnLobby() {
    Answer(false);
}

void StoryEndGameUIControl::Answer(bool goOn) {
    Hide();
    // CallBack is emptied before the call, so a second press finds nothing to run, and a callback
    // that opens this screen again keeps its new one.
    if (auto callback = std::exchange(CallBack, {})) callback(goOn);
}

} // namespace Game
