#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

// The end screen of a story stage: go on (the next scene) or leave for the lobby. With the single-button flag
// only the lobby button shows.
class StoryEndGameUIControl final : public Panel<StoryEndGameUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/StoryEndGameUIControl";

    eng::Ref<eng::ui::Button> ContinueButton;
    eng::Ref<eng::ui::Button> LobbyButton;
    // The story was a battle story (its go-on loads the next scene, not the same one).
    bool IsBattleStory = false;
    bool IsSingleButton = false;
    // Receives whether the player goes on (false from the lobby button); runs once.
    std::function<void(bool)> CallBack;

    // Opens the screen on the main canvas with the flags and the answer's callback.
    static void ShowPanel(bool inIsBattleStory, bool inIsSingleButton, std::function<void(bool)> inCallBack);
    // Registered on the main canvas and its object active.
    static bool IsShow();
    // The continue button: hides the screen and answers true.
    void OnContinue();
    // The lobby button: hides the screen and answers false.
    void OnLobby();

protected:
    void OnAwake() override;

private:
    void Answer(bool goOn);
};
ENG_RECORD(StoryEndGameUIControl, ENG_FIELD(ContinueButton), ENG_FIELD(LobbyButton))
ENG_REGISTER_COMPONENT(StoryEndGameUIControl)

} // namespace Game
