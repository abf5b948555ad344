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

// The summon show of a box purchase: its results and fragments under the title; free or ticket tells how it was
// paid, byStore whether a store cell bought it; onClose runs when the show closes (none: nothing).
struct OpenBoxUIControlArgs {
    std::string title;
    bool free = false;
    bool ticket = false;
    std::string storeID;
    std::vector<std::shared_ptr<ItemData>> items;
    std::vector<std::shared_ptr<ItemData>> fragments;
    bool byStore = false;
    std::function<void()> onClose;
};
inline constexpr ScreenKey<OpenBoxUIControlArgs> OpenBoxUIControlScreen{"shops.OpenBoxUIControl"};
// The store as the lobby's top bar opens it: the dynamic (activity) store with its activity buttons, refreshed and
// pushed on the lobby history; with an activity, the shop tab left first and that activity's store selected.
struct StoreArgs {
    std::shared_ptr<ActivityStaticData> activity;
};
inline constexpr ScreenKey<StoreArgs> StoreScreen{"shops.Store"};

// The gift store's advert popup on those products: adverts (nothing while the tutorial overlay is up, the gift store
// is switched off or no catalogue is held), or with limit the limited products (no such test, no report).
struct CustomStoreADArgs {
    std::vector<std::string> products;
    bool limit = false;
};
inline constexpr ScreenKey<CustomStoreADArgs> CustomStoreADScreen{"shops.CustomStoreAD"};

// The daily advert popup. Closed with its not-today toggle on, it stores the game clock's day of the month under
// StoreADNotTodayKey.
inline constexpr ScreenKey<NoScreenArgs> StoreADScreen{"shops.StoreAD"};
inline constexpr const char* StoreADNotTodayKey = "StoreADTime";

} // namespace Game
