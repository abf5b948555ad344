#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The expedition panel. The least form the quest rows' go buttons open; its pages land with their subsystem.
class ExpeditionPanel final : public Panel<ExpeditionPanel> {
public:
    static constexpr const char* Name = "UI/Activity/ExpeditionPanel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(ExpeditionPanel*)> inCallback);
};
ENG_RECORD_DECLARE(ExpeditionPanel)
ENG_REGISTER_COMPONENT(ExpeditionPanel)

} // namespace Game
