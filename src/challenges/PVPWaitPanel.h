#pragma once

#include "core/ui/PanelKit.h"
#include "core/ui/PanelLookup.h"

namespace Game {

// The player-versus-player matching wait panel on the top canvas. The least form the lobby's back key closes.
class PVPWaitPanel final : public Panel<PVPWaitPanel> {
public:
    static constexpr const char* Name = "UI/GNet/PVPWaitPanel";

    // Shows on the top canvas.
    static bool IsShow() { return ShownOnTopCanvas<PVPWaitPanel>() != nullptr; }
    // Hides the panel (leaving the room lands with the matching).
    static void HidePanel() { HideOnTopCanvas<PVPWaitPanel>(); }
};
ENG_RECORD(PVPWaitPanel)
ENG_REGISTER_HEADER_COMPONENT(PVPWaitPanel)

} // namespace Game
