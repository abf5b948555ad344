#pragma once

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The end screen of a story stage. So far only whether it shows and its lobby button.
class StoryEndGameUIControl : public eng::Component {
public:
    static constexpr const char* Name = "UI/Stage/StoryEndGameUIControl";

    // Registered on the main canvas and its object active.
    static bool IsShow();
    // The lobby button: hides the screen and runs CallBack with false.
    void OnLobby();
    // Receives whether the player goes on (false from the lobby button).
    std::function<void(bool)> CallBack;

    std::string_view TypeName() const override { return "StoryEndGameUIControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(StoryEndGameUIControl)

} // namespace Game
