#pragma once

#include "core/ui/Panel.h"
#include "core/ui/PanelLookup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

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
ENG_REGISTER_COMPONENT(WaitingBox)

} // namespace Game
