#pragma once

#include "core/ui/ScreenRouter.h"

namespace Game {

// The event screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallEvents.

// The battle pass, pushed on the lobby history.
inline constexpr ScreenKey<NoScreenArgs> BattlePassScreen{"events.BattlePass"};

// The first-week sign-in page, filled once it shows.
inline constexpr ScreenKey<NoScreenArgs> SevenDayRewardScreen{"events.SevenDayReward"};

// The lucky draw page, filled once it shows.
inline constexpr ScreenKey<NoScreenArgs> LittleMaryScreen{"events.LittleMary"};

} // namespace Game
