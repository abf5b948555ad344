#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

// The stage-clear screen with the rewards. So far opening it, whether it is there and its lobby button.
class EndGameRewardUIControl final : public Panel<EndGameRewardUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/EndGameRewardUIControl";

    eng::Ref<eng::ui::Button> LobbyButton;

    // Opens the screen on the main canvas.
    static void ShowPanel();
    // True while the panel is registered on the main canvas.
    static bool IsShow();
    // The lobby button: hides the screen and returns to the lobby.
    void OnClickLobby();

protected:
    void OnAwake() override;
};
ENG_RECORD(EndGameRewardUIControl, ENG_FIELD(LobbyButton))
ENG_REGISTER_COMPONENT(EndGameRewardUIControl)

} // namespace Game
