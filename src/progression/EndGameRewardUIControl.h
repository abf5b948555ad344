#pragma once

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The end-of-stage reward screen. So far only whether it is there and its back-to-lobby button.
class EndGameRewardUIControl : public eng::Component {
public:
    static constexpr const char* Name = "UI/Stage/EndGameRewardUIControl";

    // True while the panel is registered on the main canvas, whether or not it is active.
    static bool IsShow();
    // The back-to-lobby button: hides the screen and returns to the lobby (StageControl::GoBackLobby).
    void OnClickLobby();

    std::string_view TypeName() const override { return "EndGameRewardUIControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(EndGameRewardUIControl)

} // namespace Game
