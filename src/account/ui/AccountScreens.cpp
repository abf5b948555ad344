#include "account/AccountInstall.h"

#include "account/data/Screens.h"
#include "account/ui/AdMobPanel.h"
#include "core/ClientServices.h"

namespace Game {

void RegisterAccountScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(AdMobScreen, [](const AdMobArgs& args) {
        AdMobPanel::ShowPanel([onOpened = args.onOpened](AdMobPanel*) {
            if (onOpened) onOpened();
        });
    });
}

} // namespace Game
