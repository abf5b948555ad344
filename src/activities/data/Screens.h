#pragma once

#include <functional>
#include <memory>

#include "core/ui/ScreenRouter.h"

namespace Game {

class ActivityStaticData;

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

// The limited-time activity page on an activity, pushed on the lobby history.
struct LimitedTimeActivityArgs {
    std::shared_ptr<ActivityStaticData> activity;
};
inline constexpr ScreenKey<LimitedTimeActivityArgs> LimitedTimeActivityScreen{"activities.LimitedTimeActivity"};

} // namespace Game
