#pragma once

#include "core/ui/PanelKit.h"
#include "core/ui/PanelLookup.h"

namespace Game {

// The matching wait box on the top canvas. The least form the lobby's back key closes.
class WaitingBox final : public Panel<WaitingBox> {
public:
    static constexpr const char* Name = "UI/GNet/WaitingBox";

    // Shows on the top canvas.
    static bool IsShow() { return ShownOnTopCanvas<WaitingBox>() != nullptr; }
    static void HidePanel() { HideOnTopCanvas<WaitingBox>(); }
};
ENG_RECORD(WaitingBox)
ENG_REGISTER_HEADER_COMPONENT(WaitingBox)

} // namespace Game
