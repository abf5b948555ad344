#pragma once

#include "core/ui/ScreenRouter.h"

namespace Game {

// The shop screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallShops.

// The summon shop.
inline constexpr ScreenKey<NoScreenArgs> SummonShopScreen{"shops.SummonShop"};

} // namespace Game
