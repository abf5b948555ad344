#pragma once

#include "core/ui/PanelKit.h"
#include "core/ui/PanelLookup.h"

namespace Game {

// The co-operative room invitation box on the top canvas. The least form the lobby's back key closes.
class PVENetMessageBox final : public Panel<PVENetMessageBox> {
public:
    static constexpr const char* Name = "UI/GNet/PVENetMessageBox";

    // Shows on the top canvas.
    static bool IsShow() { return ShownOnTopCanvas<PVENetMessageBox>() != nullptr; }
    // Closes the box (answering the invitation lands with the rooms).
    static void CancelPanel() { HideOnTopCanvas<PVENetMessageBox>(); }
};
ENG_RECORD(PVENetMessageBox)
ENG_REGISTER_HEADER_COMPONENT(PVENetMessageBox)

} // namespace Game
