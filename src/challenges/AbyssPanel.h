#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The abyss panel. The least form the quest rows' go buttons open; its pages land with their subsystem.
class AbyssPanel final : public Panel<AbyssPanel> {
public:
    static constexpr const char* Name = "UI/Activity/AbyssPanel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(AbyssPanel*)> inCallback);
};
ENG_RECORD_DECLARE(AbyssPanel)
ENG_REGISTER_COMPONENT(AbyssPanel)

} // namespace Game
