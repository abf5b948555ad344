#include "app/HeadlessScreens.h"

#include <algorithm>

#include "challenges/ui/CoGameResultPanel.h"
#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "lobby/ui/LevelUpCheckUIControl.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "progression/ui/ReviveUIControl.h"
#include "progression/ui/StoryEndGameUIControl.h"
#include "quests/ui/TeachingUIPanel.h"

namespace app {

namespace {

// The active screen of that type, or null; asked every frame, answered from the engine's live list of the type.
template <class T> T* ScreenUp() {
    eng::Engine* engine = eng::Engine::TryCurrent();
    return engine ? engine->FindObjectOfType<T>(false) : nullptr;
}

eng::ui::Button* ButtonOf(eng::GameObject* object) {
    return object ? object->GetComponent<eng::ui::Button>() : nullptr;
}

} // namespace

bool HeadlessScreens::Press(const std::string& screen, const std::string& what, eng::ui::Button* button) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    const auto frame = static_cast<std::uint64_t>(eng::Time::frameCount());
    std::erase_if(recent_, [frame](const Recent& r) { return !r.button || frame - r.frame >= kRepressFrames; });
    if (std::any_of(recent_.begin(), recent_.end(), [button](const Recent& r) { return r.button.Get() == button; }))
        return false;
    recent_.push_back({eng::Ref<eng::ui::Button>(button), frame});
    pressed_.push_back(screen + ": " + what);
    eng::log::Info("headless: {} answered by its {} button", screen, what);
    return button->Press();
}

int HeadlessScreens::AfterFrame() {
    int pressed = 0;
    // A notice in front is closed first: the screens under it wait for it.
    if (auto* notice = ScreenUp<Game::LevelUpCheckUIControl>())
        pressed += Press("the level-up notice", "OK", ButtonOf(notice->OKButton.Get()));
    if (auto* popup = ScreenUp<Game::ExtraRewardUIControl>()) {
        // The OK button takes presses once every icon is shown; a tap on the background shows them at once.
        if (popup->OkButton && !popup->OkButton->IsInteractable())
            pressed += Press("the reward popup", "background", popup->PanelButton.Get());
        pressed += Press("the reward popup", "OK", popup->OkButton.Get());
    }
    // A tutorial step with nothing of the screen to press goes on by the overlay's own control, as a player
    // would; one that points at an element waits for the road to press it.
    if (auto* tutorial = ScreenUp<Game::TeachingUIPanel>())
        pressed += Press("the tutorial overlay", "continue", tutorial->NextButton.Get());
    if (pressed > 0) return pressed;
    if (auto* revive = ScreenUp<Game::ReviveUIControl>())
        pressed += Press("the revive offer", "close", revive->CloseButton.Get());
    if (auto* stars = ScreenUp<Game::EndGameStarUIControl>())
        pressed += Press("the victory screen", "continue", stars->ContinueButton.Get());
    if (auto* reward = ScreenUp<Game::EndGameRewardUIControl>())
        pressed += Press("the reward screen", "lobby", reward->LobbyButton.Get());
    if (auto* defeat = ScreenUp<Game::EndGameFailUIControl>())
        pressed += Press("the defeat screen", "lobby", defeat->LobbyButton.Get());
    if (auto* story = ScreenUp<Game::StoryEndGameUIControl>())
        pressed += Press("the story end screen", "lobby", story->LobbyButton.Get());
    // A won room battle's result: its OK ends the room's game and goes back to the lobby.
    if (auto* room = ScreenUp<Game::CoGameResultPanel>())
        pressed += Press("the co-operative result", "OK", room->CloseButton.Get());
    return pressed;
}

std::string HeadlessScreens::TopScreen() {
    Game::CanvasControl* main = Game::CanvasControl::Instance();
    std::vector<Game::CanvasControl*> canvases;
    if (main) canvases.push_back(main);
    for (Game::CanvasControl* top : Game::CanvasControl::TopCanvas())
        if (top && top != main) canvases.push_back(top);
    std::string name = "none";
    for (Game::CanvasControl* canvas : canvases) {
        if (!canvas->gameObject().activeInHierarchy()) continue;
        for (eng::GameObject* child : canvas->gameObject().Children())
            if (child && child->activeSelf() && child->name() != "EventSystem") name = child->name();
    }
    return name;
}

} // namespace app
