#include "runes/RunesInstall.h"

#include "core/ClientServices.h"
#include "runes/data/Screens.h"
#include "runes/ui/PetForgingPanel.h"

namespace Game {

void RegisterRunesScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(ForgingScreen, [](const NoScreenArgs&) { PetForgingPanel::ShowPanel(nullptr); });
}

} // namespace Game
