#pragma once

#include <functional>

#include "core/ui/ScreenRouter.h"

namespace Game {

// The activity screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallActivities.

// The event panel, networked or not; onShown runs once it shows (not when it cannot open).
struct EventPanelArgs {
    bool net = false;
    std::function<void()> onShown;
};
inline constexpr ScreenKey<EventPanelArgs> EventPanelScreen{"activities.EventPanel"};

// The list of running activities.
inline constexpr ScreenKey<NoScreenArgs> ActivityListScreen{"activities.ActivityList"};

} // namespace Game
