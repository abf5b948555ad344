#include "shops/ShopsInstall.h"

#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "shops/CustomStoreUIControl.h"
#include "shops/NewStoreUIControl.h"
#include "shops/StoreUIControl.h"
#include "shops/data/Screens.h"

namespace Game {

void RegisterShopsScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(SummonShopScreen, [](const NoScreenArgs&) { NewStoreUIControl::ShowPanel({}); });
    router.Register(DynamicStoreScreen, [](const NoScreenArgs&) {
        StoreUIControl::Open(PanelCanvas::Main, [](StoreUIControl& store) {
            store.IsDynamicStore = true;
            store.OnShowRefresh();
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(store.gameObject(), true);
        });
    });
    router.Register(GiftStoreScreen, [](const NoScreenArgs&) {
        CustomStoreUIControl::Open(PanelCanvas::Main, [](CustomStoreUIControl& store) {
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(store.gameObject(), true);
        });
    });
}

} // namespace Game
