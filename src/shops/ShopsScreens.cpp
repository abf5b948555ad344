#include "shops/ShopsInstall.h"

#include "core/ClientServices.h"
#include "shops/NewStoreUIControl.h"
#include "shops/data/Screens.h"

namespace Game {

void RegisterShopsScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(SummonShopScreen, [](const NoScreenArgs&) { NewStoreUIControl::ShowPanel({}); });
}

} // namespace Game
