#pragma once

#include <functional>
#include <memory>

#include "core/ui/ScreenRouter.h"

namespace Game {

class ActivityStaticData;

// The activity screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallActivities.

// The event panel, networked or not; onShown runs once it shows (not when it cannot open), then onFinished, which
// runs whether it opened or not.
struct EventPanelArgs {
    bool net = false;
    std::function<void()> onShown;
    std::function<void()> onFinished;
};
inline constexpr ScreenKey<EventPanelArgs> EventPanelScreen{"activities.EventPanel"};

// The list of running activities.
inline constexpr ScreenKey<NoScreenArgs> ActivityListScreen{"activities.ActivityList"};

// The limited-time activity page on an activity, pushed on the lobby history.
struct LimitedTimeActivityArgs {
    std::shared_ptr<ActivityStaticData> activity;
};
inline constexpr ScreenKey<LimitedTimeActivityArgs> LimitedTimeActivityScreen{"activities.LimitedTimeActivity"};

// The stage page of an activity; onFinished runs once the opening has ended, whether the page opened or not.
struct DayActivityPanelArgs {
    std::shared_ptr<ActivityStaticData> activity;
    std::function<void()> onFinished;
};
inline constexpr ScreenKey<DayActivityPanelArgs> DayActivityPanelScreen{"activities.DayActivityPanel"};

// The first-defeat reward popup.
inline constexpr ScreenKey<NoScreenArgs> FirstFailGameControlScreen{"activities.FirstFailGameControl"};

} // namespace Game
