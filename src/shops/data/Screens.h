#pragma once

#include <memory>

#include "core/ui/ScreenRouter.h"

namespace Game {

class ActivityStaticData;

// The shop screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallShops.

// The summon shop.
inline constexpr ScreenKey<NoScreenArgs> SummonShopScreen{"shops.SummonShop"};

// The store as the dynamic (activity) store on an activity's shop, pushed on the lobby history.
struct ActivityStoreArgs {
    std::shared_ptr<ActivityStaticData> activity;
};
inline constexpr ScreenKey<ActivityStoreArgs> ActivityStoreScreen{"shops.ActivityStore"};

// The purchase popups of energy and of the co-operative battle points.
inline constexpr ScreenKey<NoScreenArgs> BuyEnergyScreen{"shops.BuyEnergy"};
inline constexpr ScreenKey<NoScreenArgs> BuyBattlePointsScreen{"shops.BuyBattlePoints"};

} // namespace Game
