#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

// The defeat screen. So far opening it and its lobby button; the revive and restart offers land with stage
// progression.
class EndGameFailUIControl final : public Panel<EndGameFailUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/EndGameFailUIControl";

    eng::Ref<eng::ui::Button> LobbyButton;
    // Runs once when the screen is left.
    std::function<void()> CloseCallBack;

    // Opens the screen on the main canvas; the callback (may be empty) runs when it is left.
    static void ShowPanel(std::function<void()> inCloseCallBack);
    // Registered on the main canvas and its object active.
    static bool IsShow();
    // The lobby button: hides the screen, runs the close callback and returns to the lobby.
    void OnClickLobby();

protected:
    void OnAwake() override;
};
ENG_RECORD(EndGameFailUIControl, ENG_FIELD(LobbyButton))
ENG_REGISTER_COMPONENT(EndGameFailUIControl)

} // namespace Game
