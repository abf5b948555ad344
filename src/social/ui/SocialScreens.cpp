/*
 * Connects the social screens to the rest of the client. RegisterSocialScreens sets the chat view
 * service and gives ScreenRouter a handler for each screen key, so other code can open a screen by
 * key and arguments without including its panel. Most handlers open a panel and fill it in a
 * callback; the account-info and chat-channel handlers instead work on a cell or panel that
 * already exists. The ranking, friend and mail panels are also handed to LobbyLinks.
 */
#include "social/SocialInstall.h"

#include <memory>

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/core/GameObject.h"
#include "social/data/ChatScreenView.h"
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

namespace {

// The chat screen's answer to the chat model and the lobby's back key.
class ChatPanelView final : public ChatScreenView {
public:
    // The language is read from the live chat panel on each call; with no panel, COMPLEX is the
    // fallback.
    Languages WorldLanguage() const override {
        const ChatPanel* screen = ChatPanel::Live();
        return screen ? screen->NowLanguage : Languages::COMPLEX;
    }
    bool Shown() const override {
        const ChatPanel* screen = ChatPanel::Live();
        return screen && screen->isActiveAndEnabled();
    }
    // Returns true only if it really hid the chat, so the caller can tell whether there was
    // anything to close. Shown() has already established that a live panel exists, which is why
    // Live() is used unchecked afterwards.
    bool HideShown() override {
        if (!Shown()) return false;
        ChatPanel::Live()->gameObject().SetActive(false);
        return true;
    }
};

} // namespace

void RegisterSocialScreens(ClientServices& services) {
    services.Set<ChatScreenView>(std::make_shared<ChatPanelView>());
    // The router is fetched from the services here, so it must be available there before this
    // function is called.
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(EquipSetHeadPicScreen, [](const NoScreenArgs&) {
        // This handler and the HeadPicScreen one below open the same panel, but this one fills it
        // with MakeEquipSetData instead of SetData and sets no change callback.
        HeadPicPanel::OpenOrNull(PanelCanvas::Main, [](HeadPicPanel* panel) {
            if (panel) panel->MakeEquipSetData();
        });
    });
    router.Register(RoleRankingScreen, [](const RoleRankingArgs& args) {
        // The role id is copied into the callback, because args is only a reference and the
        // callback may run after the handler has returned.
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
        // This handler opens nothing: it fills the widget on the cell passed in, and does nothing
        // if there is no cell or the cell has no such widget.
        if (!args.cell) return;
        if (auto* widget = args.cell->GetComponent<AccountInfoUIControl>()) widget->SetAccountInfo(args.info);
    });
    router.Register(HeadPicScreen, [](const HeadPicArgs& args) {
        HeadPicPanel::Open(PanelCanvas::Main, [onChange = args.onChange](HeadPicPanel& picker) {
            // The change callback is set before SetData fills the picker, so it is in place by the
            // time the pictures are.
            picker.onHeadPicChange = onChange;
            picker.SetData();
        });
    });
    router.Register(MailScreen, [](const NoScreenArgs&) {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!canvas) return;
        canvas->GetPanelAsync<MailPanel>(MailPanel::Name, [](MailPanel* panel) {
            LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
            // The lobby bar is checked when the panel arrives rather than when it was asked for,
            // as the player may have left the lobby in between. In that case the panel is not
            // refreshed or shown.
            if (!lobby.BarUp() || !panel) return;
            panel->Refresh();
            panel->Show();
            lobby.ShowPanel(panel->gameObject(), true);
            panel->OnMailInfo();
        });
    });
    router.Register(ChatScreen, [](const ChatArgs& args) {
        // An empty onShown must not be wrapped: the wrapper would itself be callable, and calling
        // the empty function inside it would throw.
        if (!args.onShown) {
            ChatPanel::ShowPanel();
            return;
        }
        ChatPanel::ShowPanel([onShown = args.onShown](ChatPanel&) { onShown(); });
    });
    router.Register(ChatChannelScreen, [](const ChatChannelArgs& args) {
        ChatPanel* chat = ChatPanel::Live();
        if (!chat) return;
        // The channel is set first, since the highlight and the message refresh that follow are
        // meant for the new channel. Without a live chat panel the request is dropped.
        chat->_NowChannel = args.guild ? ChatManager::Channel::Guild : ChatManager::Channel::Room;
        chat->HighLightButtonByChannel();
        chat->RefershMsg(true);
    });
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
