#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The world boss panel. The least form the quest rows' go buttons open; its pages land with their subsystem.
class WorldBossPanel final : public Panel<WorldBossPanel> {
public:
    static constexpr const char* Name = "UI/Activity/WorldBossPanel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(WorldBossPanel*)> inCallback);
};
ENG_RECORD_DECLARE(WorldBossPanel)
ENG_REGISTER_COMPONENT(WorldBossPanel)

} // namespace Game
