/*
 * Maps screen keys to the panels that open them, so other code can open these screens through the
 * router without including the panels.
 */
#include "social/SocialInstall.h"

#include "core/ClientServices.h"
#include "social/HeadPicPanel.h"
#include "social/PlayerCardPanel.h"
#include "social/data/Screens.h"

namespace Game {

void RegisterSocialScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(EquipSetHeadPicScreen, [](const NoScreenArgs&) {
        HeadPicPanel::OpenOrNull(PanelCanvas::Main, [](HeadPicPanel* panel) {
            // The panel can be null when it could not be opened, and its data is set only once it
            // exists.
            if (panel) panel->MakeEquipSetData();
        });
    });
    router.Register(PlayerCardScreen, [](const PlayerCardArgs& args) {
        PlayerCardPanel::ShowPanel(args.name, args.roles, nullptr, args.dbId);
    });
}

} // namespace Game
