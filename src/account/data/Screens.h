#pragma once

#include <functional>

#include "core/ui/ScreenRouter.h"

namespace Game {

// The account screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallAccount.

// The rewarded-advert panel; onOpened runs once it shows or cannot open.
struct AdMobArgs {
    std::function<void()> onOpened;
};
inline constexpr ScreenKey<AdMobArgs> AdMobScreen{"account.AdMob"};

} // namespace Game
