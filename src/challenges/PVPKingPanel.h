#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The king fight panel. The least form the quest rows' go buttons open; its pages land with their subsystem.
class PVPKingPanel final : public Panel<PVPKingPanel> {
public:
    static constexpr const char* Name = "UI/Activity/PVPKingPanel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(PVPKingPanel*)> inCallback);
};
ENG_RECORD_DECLARE(PVPKingPanel)
ENG_REGISTER_COMPONENT(PVPKingPanel)

} // namespace Game
