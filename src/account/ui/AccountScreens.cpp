#include "account/AccountInstall.h"

#include "account/data/Screens.h"
#include "account/ui/AdMobPanel.h"
#include "account/ui/BindAccountPanel.h"
#include "account/ui/ContractUIControl.h"
#include "account/ui/FBInviteRewardObject.h"
#include "account/ui/JapLawsPanel.h"
#include "account/ui/LogoutPanel.h"
#include "account/ui/PendrixCustomServicePanel.h"
#include "core/ClientServices.h"
#include "engine/core/GameObject.h"

namespace Game {

void RegisterAccountScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(AdMobScreen, [](const AdMobArgs& args) {
        AdMobPanel::ShowPanel([onOpened = args.onOpened](AdMobPanel*) {
            if (onOpened) onOpened();
        });
    });
    router.Register(FBInviteRewardScreen, [](const FBInviteRewardArgs& args) {
        auto* row = args.cell ? args.cell->GetComponent<FBInviteRewardObject>() : nullptr;
        if (!row) return;
        row->SetStaticData(args.step);
        row->onClick = args.onClick;
    });
    router.Register(BindAccountScreen, [](const NoScreenArgs&) { BindAccountPanel::ShowPanel(); });
    router.Register(LogoutScreen, [](const NoScreenArgs&) { LogoutPanel::ShowPanel(); });
    router.Register(ContractScreen, [](const NoScreenArgs&) { ContractUIControl::ShowPanel(); });
    router.Register(PendrixCustomServiceScreen, [](const NoScreenArgs&) { PendrixCustomServicePanel::ShowPanel(); });
    router.Register(JapLawsScreen, [](const JapLawsArgs& args) { JapLawsPanel::ShowPanel(args.page, [] {}); });
}

} // namespace Game
