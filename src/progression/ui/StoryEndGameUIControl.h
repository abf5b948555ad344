#pragma once

#include <functional>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

// The end screen of a story stage: go on or leave for the lobby. A battle story's go-on reads "next"; a pet story's
// title says the story has ended. With the single-button flag only the lobby button shows.
class StoryEndGameUIControl final : public Panel<StoryEndGameUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/StoryEndGameUIControl";
    // The newcomer scene, where the second button stays hidden.
    static constexpr const char* FirstSceneID = "1";

#define GC_STORY_END_GAME_UI_CONTROL_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::Text>, Title)                                                                                  \
    /* The go-on button's label; the button is the label's parent and shows or hides as a whole. */                    \
    F(eng::Ref<eng::ui::Text>, OKText)                                                                                 \
    /* A second button, hidden in the newcomer scene. */                                                               \
    F(eng::Ref<eng::GameObject>, OKButton)                                                                             \
    F(eng::Ref<eng::ui::Button>, ContinueButton, LobbyButton)
    ENG_DECLARE_FIELDS(GC_STORY_END_GAME_UI_CONTROL_FIELDS)
    // The story was a battle story (its go-on loads the next scene, not the same one).
    bool IsBattleStory = false;
    bool IsSingleButton = false;
    // Receives whether the player goes on (false from the lobby button); runs once.
    std::function<void(bool)> Callback;

    // Opens the screen on the main canvas and fills it in the battle-story or the pet-story form.
    static void ShowPanel(bool inIsBattleStory, bool inIsSingleButton, std::function<void(bool)> inCallBack);
    // Registered on the main canvas and its object active.
    static bool IsShow();
    // The go-on button: one frame later the callback answers true (the panel stays until the next scene load).
    void OnNext();
    // The lobby button: ends the running tutorial, answers false and hides the screen.
    void OnLobby();

protected:
    void OnAwake() override;

private:
    void Fill(bool inIsBattleStory, bool inIsSingleButton, std::function<void(bool)> inCallBack);
    static eng::Routine AnswerNextFrame(std::function<void(bool)> callback);
};
ENG_RECORD_DECLARE(StoryEndGameUIControl)
ENG_REGISTER_COMPONENT(StoryEndGameUIControl)

} // namespace Game
