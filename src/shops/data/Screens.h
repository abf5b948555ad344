#pragma once

#include "core/ui/ScreenRouter.h"

namespace Game {

// The shop screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallShops.

// The summon shop.
inline constexpr ScreenKey<NoScreenArgs> SummonShopScreen{"shops.SummonShop"};

// The store marked as the dynamic (activity) store and refreshed as one, pushed on the lobby's history.
inline constexpr ScreenKey<NoScreenArgs> DynamicStoreScreen{"shops.DynamicStore"};

// The gift store, pushed on the lobby's history.
inline constexpr ScreenKey<NoScreenArgs> GiftStoreScreen{"shops.GiftStore"};

} // namespace Game
