#include "runes/RunesInstall.h"

#include "core/ClientServices.h"
#include "runes/data/Screens.h"
#include "runes/ui/PetForgingPanel.h"
#include "runes/ui/RuneInfoUI.h"

namespace Game {

void RegisterRunesScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(ForgingScreen, [](const NoScreenArgs&) { PetForgingPanel::ShowPanel(nullptr); });
    // The rune view's components and the item screens' links to it (RuneScreens).
    RuneInfoUI::InstallItemLinks(services);
}

} // namespace Game
