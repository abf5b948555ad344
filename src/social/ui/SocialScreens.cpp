#include "social/SocialInstall.h"

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/core/GameObject.h"
#include "social/data/Screens.h"
#include "social/ui/AnnounceUIPanel.h"
#include "social/ui/ChatPanel.h"
#include "social/ui/FriendUIControl.h"
#include "social/ui/HeadFramePanel.h"
#include "social/ui/HeadPicPanel.h"
#include "social/ui/MailPanel.h"
#include "social/ui/PlayerCardPanel.h"
#include "social/ui/RankingPanel.h"
#include "social/ui/RoleRankingPanel.h"
#include "social/ui/widgets/AccountInfoUIControl.h"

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
    router.Register(AccountInfoScreen, [](const AccountInfoArgs& args) {
        if (!args.cell) return;
        if (auto* widget = args.cell->GetComponent<AccountInfoUIControl>()) widget->SetAccountInfo(args.info);
    });
    router.Register(HeadPicScreen, [](const HeadPicArgs& args) {
        HeadPicPanel::Open(PanelCanvas::Main, [onChange = args.onChange](HeadPicPanel& picker) {
            picker.onHeadPicChange = onChange;
            picker.SetData();
        });
    });
    router.Register(MailScreen, [](const NoScreenArgs&) {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!canvas) return;
        canvas->GetPanelAsync<MailPanel>(MailPanel::Name, [](MailPanel* panel) {
            LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
            if (!lobby.BarUp() || !panel) return;
            panel->Refresh();
            panel->Show();
            lobby.ShowPanel(panel->gameObject(), true);
            panel->OnMailInfo();
        });
    });
    router.Register(ChatScreen, [](const NoScreenArgs&) { ChatPanel::ShowPanel(); });
    router.Register(RankingScreen, [](const NoScreenArgs&) {
        RankingPanel::Open(PanelCanvas::Main, [](RankingPanel& ranking) {
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(ranking.gameObject(), true);
        });
    });
    router.Register(FriendScreen, [](const NoScreenArgs&) {
        FriendUIControl::Open(PanelCanvas::Main, [](FriendUIControl& friends) {
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(friends.gameObject(), true);
        });
    });
}

} // namespace Game
