#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The co-operative room list. The least form the lobby opens; its rooms land with the challenge modes.
class CoGameRoomListPanel final : public Panel<CoGameRoomListPanel> {
public:
    static constexpr const char* Name = "UI/Activity/CoGameRoomListPanel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(CoGameRoomListPanel*)> inCallback);
};
ENG_RECORD_DECLARE(CoGameRoomListPanel)
ENG_REGISTER_COMPONENT(CoGameRoomListPanel)

} // namespace Game
