#include "items/ItemsInstall.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/model/ManagerRegistry.h"
#include "core/ClientServices.h"
#include "core/widgets/WidgetServices.h"
#include "engine/core/GameObject.h"
#include "items/BackpackManager.h"
#include "items/ItemBattleLinks.h"
#include "items/ItemExchangeManager.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/ItemTableRegistration.h"
#include "items/ItemWidgetBinding.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/Screens.h"
#include "items/ui/DropInfoControl.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "items/ui/ItemInfo_FullScreen.h"
#include "items/ui/ItemSelectPanel.h"
#include "items/ui/ItemSourcePanel.h"
#include "items/ui/widgets/ItemListUIControl.h"

namespace Game {

namespace {

// Reward rows preview drops through the drop-manager table; the switch text is the account view's.
class DropTablePreview final : public ItemDropPreview::Default {
public:
    std::map<std::string, int> Drops(const std::string& dropIds, const std::string& versionInfo) const override {
        std::map<std::string, int> items;
        for (const auto& [id, count] : DropManagerStaticData::GetShowItemDrops(dropIds, versionInfo)) {
            items.emplace(id, count);
        }
        return items;
    }
};

} // namespace

void RegisterItemScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(RewardPopupScreen, [](const RewardPopupArgs& args) {
        ExtraRewardUIControl::ShowPanel(args.title, args.items, args.onClose, args.merge);
    });
    router.Register(ItemSourceScreen, [](const ItemSourceArgs& args) {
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
        ItemInfo_FullScreen::ShowRuneInfo(args.item, args.roleGenre, args.onClose, args.compare, args.fromBackpack);
    });
    router.Register(DropInfoScreen,
                    [](const DropInfoArgs& args) { DropInfoControl::ShowPanel(args.title, args.dropId); });
    router.Register(ItemSelectScreen, [](const ItemSelectArgs& args) {
        ItemSelectPanel::ShowPanel(args.items, args.count, args.onPick);
    });
}

void RegisterItemsManagers() {
    ManagerRegistry::RegisterEach<BackpackManager, ItemExchangeManager, ItemManager>();
}

void InstallItems(ClientServices& services) {
    RegisterItemsManagers();
    ItemTableRegistration::RegisterParseEntries();
    ItemInfo_FullScreen::Install(services);
    RegisterItemScreens(services);
    ItemBattleLinks::Install(services);
    services.Set<ItemDropPreview>(std::make_shared<DropTablePreview>());
    services.Set<ItemGridBinding>(std::make_shared<ItemWidgetBinding>());
    // The item screens act on the client object's account model.
    services.Set<ItemAccountModel>(std::make_shared<ItemAccountModel::Default>());
}

} // namespace Game
