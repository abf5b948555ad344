/*
 * Wires the account screens into the client's services, so that callers can open them by screen
 * key and argument record without knowing the panel classes. The login screen is installed first,
 * then the loading panel gets its lookups, the way back to login is stored, and last the routes go
 * into the ScreenRouter, which is taken from the same services. Most routes only unpack their
 * arguments into a panel's ShowPanel; the invite row and the share page do their set-up here.
 */
#include "account/AccountInstall.h"

#include <memory>

#include "account/data/Screens.h"
#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/AdMobPanel.h"
#include "account/ui/BindAccountPanel.h"
#include "account/ui/ContractUIControl.h"
#include "account/ui/FBInviteRewardObject.h"
#include "account/ui/FBSharePanel.h"
#include "account/ui/FennockLoginPanel.h"
#include "account/ui/JapLawsPanel.h"
#include "account/ui/LoginBulletinUIControl.h"
#include "account/ui/LoginUIControl.h"
#include "account/ui/LogoutPanel.h"
#include "account/ui/NalvexLoginPanel.h"
#include "account/ui/PendrixCustomServicePanel.h"
#include "account/ui/PendrixLoginPanel.h"
#include "account/ui/ServerSelectPanel.h"
#include "core/ClientServices.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/core/GameObject.h"

namespace Game {

void RegisterAccountScreens(ClientServices& services) {
    LoginUIControl::Install(services);
    // The loading panel keeps the login road's account list, server selection and bulletin in front of it.
    NewLoadingPanel::SetFrontLookup(services, "AccountInfoListPanel",
                                    &NewLoadingPanel::FirstActive<AccountInfoListPanel>);
    NewLoadingPanel::SetFrontLookup(services, "ServerSelectPanel", &NewLoadingPanel::FirstActive<ServerSelectPanel>);
    NewLoadingPanel::SetFrontLookup(services, "LoginBulletinUIControl",
                                    &NewLoadingPanel::FirstActive<LoginBulletinUIControl>);
    // The language change goes back to the login scene through the login screen's re-entry.
    services.Set<LoginReturn>(std::make_shared<LoginUIControl::Return>());
    ScreenRouter& router = services.Get<ScreenRouter>();
    // onOpened also runs when the panel could not open: ShowPanel then passes a null panel, and
    // this lambda ignores the pointer. The caller therefore goes on in both cases, but cannot tell
    // them apart.
    router.Register(AdMobScreen, [](const AdMobArgs& args) {
        AdMobPanel::ShowPanel([onOpened = args.onOpened](AdMobPanel*) {
            if (onOpened) onOpened();
        });
    });
    // Opens no panel: it fills the row component on a cell that the caller owns. A missing cell,
    // or one without the component, is left as it is.
    router.Register(FBInviteRewardScreen, [](const FBInviteRewardArgs& args) {
        auto* row = args.cell ? args.cell->GetComponent<FBInviteRewardObject>() : nullptr;
        if (!row) return;
        row->SetStaticData(args.step);
        // Assigned on each call, even when empty, so a reused row does not keep the handler of the
        // step it showed before.
        row->onClick = args.onClick;
    });
    router.Register(FBSharePanelScreen, [](const FBSharePanelArgs& args) {
        // The arguments are captured by copy because the page callback may run after the caller's
        // record is gone.
        FBSharePanel::OpenOrNull(PanelCanvas::Main, [args](FBSharePanel* page) {
            if (!page) return;
            // Asked only once the page is there, since the caller may have moved on while it
            // opened. A missing `wanted` counts as no, and the page is hidden again.
            if (!args.wanted || !args.wanted()) {
                page->gameObject().SetActive(false);
                return;
            }
            page->onGoShare = args.onGoShare;
            page->SetData();
            // Comes last, so the caller takes over a page that already has its handler and its
            // data.
            if (args.adopt) args.adopt(page->gameObject());
        });
    });
    router.Register(BindAccountScreen, [](const NoScreenArgs&) { BindAccountPanel::ShowPanel(); });
    router.Register(LogoutScreen, [](const NoScreenArgs&) { LogoutPanel::ShowPanel(); });
    router.Register(ContractScreen, [](const NoScreenArgs&) { ContractUIControl::ShowPanel(); });
    router.Register(PendrixCustomServiceScreen, [](const NoScreenArgs&) { PendrixCustomServicePanel::ShowPanel(); });
    // The route passes on just the page number; the panel's callback is given as one that does
    // nothing.
    router.Register(JapLawsScreen, [](const JapLawsArgs& args) { JapLawsPanel::ShowPanel(args.page, [] {}); });
    router.Register(FennockLoginPanelScreen, [](const FennockLoginPanelArgs& args) {
        FennockLoginPanel::ShowPanel(args.userName, args.onAnswer);
    });
    router.Register(NalvexLoginPanelScreen,
                    [](const NalvexLoginPanelArgs& args) { NalvexLoginPanel::ShowPanel(args.login, args.create); });
    router.Register(PendrixLoginPanelScreen,
                    [](const PendrixLoginPanelArgs& args) { PendrixLoginPanel::ShowPanel(args.onChosen); });
    // onChosen can also be called without the list having been shown, with the preselected
    // account, so the opener needs no fallback of its own for a list that fails to open.
    router.Register(AccountInfoListPanelScreen, [](const AccountInfoListPanelArgs& args) {
        AccountInfoListPanel::ShowPanel(args.accounts, args.onChosen);
    });
}

} // namespace Game
