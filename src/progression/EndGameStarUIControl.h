#pragma once

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The stage-clear screen with the stars won. So far only whether it is there and its continue button.
class EndGameStarUIControl : public eng::Component {
public:
    static constexpr const char* Name = "UI/Stage/EndGameStarUIControl";

    // True while the panel is registered on the main canvas.
    static bool IsShow();
    // The continue button: hides the screen and opens the reward screen on the main canvas.
    void OnContinue();

    std::string_view TypeName() const override { return "EndGameStarUIControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(EndGameStarUIControl)

} // namespace Game
