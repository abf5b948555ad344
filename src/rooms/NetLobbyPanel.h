#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The real-time room lobby. The least form the lobby's room button opens; its rooms land with the real-time rooms.
class NetLobbyPanel final : public Panel<NetLobbyPanel> {
public:
    static constexpr const char* Name = "UI/GNet/NetLobbyPanel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(NetLobbyPanel*)> inCallback);
};
ENG_RECORD_DECLARE(NetLobbyPanel)
ENG_REGISTER_COMPONENT(NetLobbyPanel)

} // namespace Game
