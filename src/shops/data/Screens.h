#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ScreenRouter.h"

namespace Game {

class ActivityStaticData;
class ItemData;

// The shop screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallShops.

// The summon shop; onFinished runs once the opening has ended, whether the shop opened or not.
struct SummonShopArgs {
    std::function<void()> onFinished;
};
inline constexpr ScreenKey<SummonShopArgs> SummonShopScreen{"shops.SummonShop"};

// The store marked as the dynamic (activity) store and refreshed as one, pushed on the lobby's history.
inline constexpr ScreenKey<NoScreenArgs> DynamicStoreScreen{"shops.DynamicStore"};

// The gift store, pushed on the lobby's history.
inline constexpr ScreenKey<NoScreenArgs> GiftStoreScreen{"shops.GiftStore"};

// The summon shop's banner tab of that (shown) title selected, the shop itself left as it is (not shown).
struct SummonTabArgs {
    std::string title;
};
inline constexpr ScreenKey<SummonTabArgs> SummonTabScreen{"shops.SummonTab"};

// The dynamic store on the lobby bar's history with an activity's store selected.
struct ActivityStoreArgs {
    std::shared_ptr<ActivityStaticData> activity;
};
inline constexpr ScreenKey<ActivityStoreArgs> ActivityStoreScreen{"shops.ActivityStore"};

// The odds list of a summon.
struct DropRatesArgs {
    std::string summonId;
};
inline constexpr ScreenKey<DropRatesArgs> DropRatesScreen{"shops.DropRates"};

// The purchase popups of energy and of the co-operative battle points.
inline constexpr ScreenKey<NoScreenArgs> BuyEnergyScreen{"shops.BuyEnergy"};
inline constexpr ScreenKey<NoScreenArgs> BuyBattlePointsScreen{"shops.BuyBattlePoints"};

// The new-role show: the roles new to the account, played one after the other.
struct NewRoleShowArgs {
    std::vector<std::shared_ptr<ItemData>> roles;
};
inline constexpr ScreenKey<NewRoleShowArgs> GetNewRoleShowPanelScreen{"shops.GetNewRoleShowPanel"};

} // namespace Game
