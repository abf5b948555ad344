/*
 * Puts the items folder into service: managers and table parsers go into process-wide registries,
 * while screens, battle links and widget services go into the given service set. The drop preview
 * defined here turns the drop table's answer into the id-to-count map that reward rows read.
 */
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
#include "items/ItemTableRegistration.h"
#include "items/ItemWidgetBinding.h"
#include "items/data/DropManagerStaticData.h"
#include "items/ui/ItemInfo_FullScreen.h"
#include "items/ui/ItemListUIControl.h"

namespace Game {

namespace {

// Reward rows preview drops through the drop-manager table; the switch text is the account view's.
class DropTablePreview final : public ItemDropPreview::Default {
public:
    std::map<std::string, int> Drops(const std::string& dropIds, const std::string& versionInfo) const override {
        std::map<std::string, int> items;
        for (const auto& [id, count] : DropManagerStaticData::GetShowItemDrops(dropIds, versionInfo)) {
            // emplace keeps the first count if an id comes twice: 2 and then 5 would show 2, not
            // 7.
            items.emplace(id, count);
        }
        return items;
    }
};

} // namespace

void RegisterItemsManagers() {
    ManagerRegistry::RegisterEach<BackpackManager, ItemExchangeManager, ItemManager>();
}

void InstallItems(ClientServices& services) {
    RegisterItemsManagers();
    ItemTableRegistration::RegisterParseEntries();
    ItemInfo_FullScreen::Install(services);
    RegisterItemScreens(services);
    ItemBattleLinks::Install(services);
    // Stored under the interface type, the key by which widgets ask for it; the concrete class
    // stays private to this file.
    services.Set<ItemDropPreview>(std::make_shared<DropTablePreview>());
    services.Set<ItemGridBinding>(std::make_shared<ItemWidgetBinding>());
}

} // namespace Game
