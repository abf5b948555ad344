/*
 * Registers with the ScreenRouter the handlers that open the forging and rune screens, so callers
 * need only a screen key and its arguments. Handlers that touch a panel after opening it do so in
 * a callback that receives the panel and checks it for null.
 */
#include "runes/RunesInstall.h"

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "items/ItemIconControl.h"
#include "runes/data/Screens.h"
#include "runes/ui/GemUpgradePanel.h"
#include "runes/ui/PetForgingPanel.h"
#include "runes/ui/RuneInfoUI.h"
#include "runes/ui/RuneUIPanel.h"

namespace Game {

void RegisterRunesScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(ForgingScreen, [](const NoScreenArgs&) { PetForgingPanel::ShowPanel(nullptr); });
    // The rune view's components and the item screens' links to it (RuneScreens).
    RuneInfoUI::InstallItemLinks(services);
    router.Register(ForgingHeadPicScreen, [](const ForgingHeadPicArgs& args) {
        // Cleared before beforeOpen runs, so a formula id set by that hook is still there when the
        // panel is requested.
        PetForgingPanel::_ItemExchangeFormulaID.clear();
        if (args.beforeOpen) args.beforeOpen();
        PetForgingPanel::GetPanel(
            [icon = args.icon, roleId = args.roleId, petId = args.petId](PetForgingPanel* screen) {
                if (!screen) return;
                if (GemUpgradePanel* gems = screen->GemUpgradePanel.Get()) {
                    if (ItemIconControl* frame = gems->HeadFrame.Get()) {
                        if (frame->Icon) ItemIconControl::GetIconSrpite(icon, frame->Icon.Get());
                        frame->gameObject().SetActive(true);
                    }
                    gems->SetRoleEquip(roleId, petId);
                    gems->SetQualityTab(true);
                    gems->OnMakeRoleFragment();
                }
                if (screen->OKButton) screen->OKButton->SetActive(true);
                if (screen->CostMoneyObject) screen->CostMoneyObject->SetActive(true);
            });
    });
    router.Register(ForgingGemRemovedScreen, [](const ForgingGemRemovedArgs& args) {
        CanvasControl* canvas = CanvasControl::Instance();
        // Removing a gem never opens the forging panel: when it is not showing, the call ends
        // here.
        if (!canvas || !canvas->IsPanelShow(PetForgingPanel::Name)) return;
        canvas->GetPanelAsync<PetForgingPanel>(PetForgingPanel::Name, [gem = args.gem](PetForgingPanel* screen) {
            if (screen) screen->OnEquipInfoGemRemove(gem);
        });
    });
    router.Register(RuneScreen, [](const RuneArgs& args) {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!canvas) return;
        canvas->ShowPanelAsync<RuneUIPanel>(RuneUIPanel::Name, [onShown = args.onShown](RuneUIPanel* page) {
            // The page fills both parameters of onShown.
            if (page && onShown) onShown(*page, *page);
        });
    });
}

} // namespace Game
