#include "social/SocialInstall.h"

#include "core/ClientServices.h"
#include "social/data/Screens.h"
#include "social/ui/AnnounceUIPanel.h"
#include "social/ui/HeadFramePanel.h"
#include "social/ui/HeadPicPanel.h"
#include "social/ui/PlayerCardPanel.h"
#include "social/ui/RoleRankingPanel.h"

namespace Game {

void RegisterSocialScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(EquipSetHeadPicScreen, [](const NoScreenArgs&) {
        HeadPicPanel::OpenOrNull(PanelCanvas::Main, [](HeadPicPanel* panel) {
            if (panel) panel->MakeEquipSetData();
        });
    });
    router.Register(RoleRankingScreen, [](const RoleRankingArgs& args) {
        RoleRankingPanel::Open(PanelCanvas::Main,
                               [roleId = args.roleId](RoleRankingPanel& panel) { panel.SetData(roleId); });
    });
    router.Register(HeadFrameScreen,
                    [](const NoScreenArgs&) { HeadFramePanel::OpenOrNull(PanelCanvas::Main, [](HeadFramePanel*) {}); });
    router.Register(AnnounceScreen, [](const AnnounceArgs& args) { AnnounceUIPanel::ShowPanel(args.onClose); });
    router.Register(PlayerCardScreen, [](const PlayerCardArgs& args) {
        PlayerCardPanel::ShowPanel(args.name, args.roles, nullptr, args.dbId);
    });
}

} // namespace Game
