/*
 * Connects the item screens to the screen router, so that other code can open them by screen key
 * and an argument struct. Install runs first because it registers the component types these
 * screens are built from. The handlers only run when a screen is requested, and each passes its
 * arguments on to the matching panel or information view.
 */
#include "items/ItemsInstall.h"

#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "items/data/Screens.h"
#include "items/ui/BackpackUIControl.h"
#include "items/ui/DropInfoControl.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "items/ui/ItemInfo_FullScreen.h"
#include "items/ui/ItemSelectPanel.h"
#include "items/ui/ItemSourcePanel.h"

namespace Game {

void RegisterItemScreens(ClientServices& services) {
    // The item screens' components and the item information host (ItemInfoViews).
    ItemInfo_FullScreen::Install(services);
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(RewardPopupScreen, [](const RewardPopupArgs& args) {
        ExtraRewardUIControl::ShowPanel(args.title, args.items, args.onClose, args.merge);
    });
    router.Register(ItemSourceScreen, [](const ItemSourceArgs& args) {
        // The row is captured by value, so the setup step holds its own shared pointer and does
        // not depend on args still being there when the panel is ready.
        ItemSourcePanel::Open(PanelCanvas::Top, [row = args.item](ItemSourcePanel& panel) { panel.SetData(row); });
    });
    router.Register(ItemInfoScreen, [](const ItemInfoArgs& args) {
        ItemInfo_FullScreen::ShowItemInfo(args.item, args.onClose, args.fromBackpack, args.onSell);
    });
    router.Register(EquipInfoScreen, [](const EquipInfoArgs& args) {
        ItemInfo_FullScreen::ShowEquipInfo(args.item, args.compare, args.upgrade, args.fromBackpack, args.onClose,
                                           args.onSell);
    });
    router.Register(RuneInfoScreen, [](const RuneInfoArgs& args) {
        // The parameter order differs between the information views: here the compare item follows
        // the close callback, while the equipment view takes it second.
        ItemInfo_FullScreen::ShowRuneInfo(args.item, args.roleGenre, args.onClose, args.compare, args.fromBackpack);
    });
    router.Register(DropInfoScreen,
                    [](const DropInfoArgs& args) { DropInfoControl::ShowPanel(args.title, args.dropId); });
    router.Register(ItemSelectScreen, [](const ItemSelectArgs& args) {
        ItemSelectPanel::ShowPanel(args.items, args.count, args.onPick);
    });
    router.Register(BackpackScreen, [](const NoScreenArgs&) {
        BackpackUIControl::Open(PanelCanvas::Main, [](BackpackUIControl& backpack) {
            // The lobby links are looked up when the backpack opens, not when the screen is
            // registered.
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(backpack.gameObject(), true);
        });
    });
}

} // namespace Game
