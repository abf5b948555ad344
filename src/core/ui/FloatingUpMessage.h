#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The general toast: a short text that rises over the screen and vanishes. Each call shows its own toast after
// an optional delay of game time, with no queue; toasts shown together overlap, the newest in front. The toast's
// rise is a clip of RiseSeconds whose end calls OnClose, which destroys it.
class FloatingUpMessage final : public Panel<FloatingUpMessage> {
public:
    static constexpr const char* Name = "UI/FloatingUp/FloatingUpMessage";

    eng::Ref<eng::ui::Text> Message;
    // Length of the rise clip (the toast's time on screen).
    float RiseSeconds = 1.5f;

    void OnAwake() override;
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;

    // Shows the toast after inDelayTime seconds of game time, under the lobby's top bar (LobbyBarView) when
    // SetParentLobbyBar and the bar exists, else under the top canvas.
    static void ShowMessage(const std::string& inMessage, bool SetParentLobbyBar = true, float inDelayTime = 0.0f);
    // Destroys the toast at the end of the frame.
    void OnClose();
};
ENG_RECORD_DECLARE(FloatingUpMessage)
ENG_REGISTER_COMPONENT(FloatingUpMessage)

} // namespace Game
