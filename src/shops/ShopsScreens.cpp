/*
 * Binds four screen ids to the calls that open the shop panels; registration opens nothing, as a
 * panel is touched only when the router runs a stored lambda.
 */
#include "shops/ShopsInstall.h"

#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "shops/BuyEnergyPopupUIControl.h"
#include "shops/NewStoreUIControl.h"
#include "shops/StoreUIControl.h"
#include "shops/data/Screens.h"

namespace Game {

void RegisterShopsScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(SummonShopScreen, [](const NoScreenArgs&) { NewStoreUIControl::ShowPanel({}); });
    router.Register(ActivityStoreScreen, [](const ActivityStoreArgs& args) {
        // The activity is copied into the callback, as the arguments may be gone when the panel
        // opens. The flag goes first so the refresh runs with it set.
        StoreUIControl::Open(PanelCanvas::Main, [activity = args.activity](StoreUIControl& store) {
            store.IsDynamicStore = true;
            store.OnShowRefresh();
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(store.gameObject(), true);
            store.SetActivityStoreSelect(activity);
        });
    });
    router.Register(BuyEnergyScreen, [](const NoScreenArgs&) { BuyEnergyPopupUIControl::ShowPanel(); });
    router.Register(BuyBattlePointsScreen, [](const NoScreenArgs&) { BuyEnergyPopupUIControl::ShowBPPanel(); });
}

} // namespace Game
