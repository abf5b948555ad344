#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The one-against-one panel. The least form the quest rows' go buttons open; its pages land with their subsystem.
class PVP1V1Panel final : public Panel<PVP1V1Panel> {
public:
    static constexpr const char* Name = "UI/Activity/PVP1V1Panel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(PVP1V1Panel*)> inCallback);
};
ENG_RECORD_DECLARE(PVP1V1Panel)
ENG_REGISTER_COMPONENT(PVP1V1Panel)

} // namespace Game
