/*
 * Shows the end of a story stage and reports the player's choice through one callback. ShowPanel
 * opens the panel and Fill stores the callback and sets up texts and buttons; OnNext or OnLobby
 * then takes the callback out of the panel and answers with it. Taking it out first means a second
 * click finds it empty and cannot answer twice.
 */
#include "progression/ui/StoryEndGameUIControl.h"

#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/core/Transform.h"
#include "progression/StageControl.h"
#include "quests/TeachingControl.h"
#include "stage/LoadLevelInfo.h"

namespace Game {

void StoryEndGameUIControl::ShowPanel(bool inIsBattleStory, bool inIsSingleButton,
                                      std::function<void(bool)> inCallBack) {
    // The lambda is not mutable, so its captured callback is const and Fill receives a copy.
    Open(PanelCanvas::Main,
         [inIsBattleStory, inIsSingleButton, callback = std::move(inCallBack)](StoryEndGameUIControl& panel) {
             panel.Fill(inIsBattleStory, inIsSingleButton, callback);
         });
}

void StoryEndGameUIControl::Fill(bool inIsBattleStory, bool inIsSingleButton, std::function<void(bool)> inCallBack) {
    IsBattleStory = inIsBattleStory;
    IsSingleButton = inIsSingleButton;
    Callback = std::move(inCallBack);
    if (eng::ui::Text* title = Title.Get())
        title->text = LocalizationText::Get(inIsBattleStory ? "UI_EndGame_Select" : "UI_EndGame_StoryEnd");
    // The object to toggle is the label's parent; if the label or its parent is missing, the
    // continue button's own object takes its place.
    eng::GameObject* goOn = nullptr;
    if (eng::ui::Text* label = OKText.Get()) {
        if (inIsBattleStory) label->text = LocalizationText::Get("UI_EndGame_Next");
        if (eng::Transform* parent = label->transform().parent()) goOn = &parent->gameObject();
    }
    if (!goOn)
        if (eng::ui::Button* button = ContinueButton.Get()) goOn = &button->gameObject();
    if (goOn) goOn->SetActive(!inIsSingleButton);
    // In the other story form the second button keeps whatever state it had.
    if (inIsBattleStory)
        if (eng::GameObject* second = OKButton.Get()) {
            const StageControl* loader = StageControl::Instance();
            // Without a loader or level info this is false, so the second button shows.
            const bool newcomer = loader && loader->CurrentLevelInfo &&
                                  loader->CurrentLevelInfo->SceneStaticID == StoryEndGameUIControl::FirstSceneID;
            second->SetActive(!newcomer);
        }
}

bool StoryEndGameUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void StoryEndGameUIControl::OnAwake() {
    Listen(ContinueButton, &StoryEndGameUIControl::OnNext);
    Listen(LobbyButton, &StoryEndGameUIControl::OnLobby);
}

void StoryEndGameUIControl::OnNext() {
    auto callback = std::exchange(Callback, {});
    if (!callback) return;
    // The answer loads a scene, which destroys the panels: it runs on the client object, outside this click.
    if (GameControl* client = GameControl::Existing())
        client->StartCoroutine(AnswerNextFrame(std::move(callback)));
    else
        callback(true);
}

// The callback is taken by value so that the coroutine owns it across the yield; a reference could
// dangle by the next frame. Being static, the routine touches no panel that the answer may
// destroy.
eng::Routine StoryEndGameUIControl::AnswerNextFrame(std::function<void(bool)> callback) {
    co_yield eng::WaitFrames{1};
    callback(true);
}

void StoryEndGameUIControl::OnLobby() {
    if (GameControl* client = GameControl::Existing())
        if (Game::TeachingControl* teaching = client->TeachingControl()) teaching->ResetNowTeachingID();
    // The callback is taken out before hiding and run last, so nothing on the panel is used after
    // an answer that may load a scene.
    auto callback = std::exchange(Callback, {});
    Hide();
    if (callback) callback(false);
}

ENG_RECORD_DEFINE(StoryEndGameUIControl, ENG_LISTED_FIELDS(GC_STORY_END_GAME_UI_CONTROL_FIELDS))

} // namespace Game
