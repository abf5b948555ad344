/*
 * Filters the owned items for bulk actions: a predicate picks the candidates, the quality toggles
 * narrow them, and the chosen pieces become a request map.
 */
#include "equipment/ui/EquipBulkSelection.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "equipment/EquipmentManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game::equip_bulk {

bool IsFreePiece(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row && row->IsEquipType() && item.EquipData && !EquipmentManager::IsEquiping(item) && !item.IsLock;
}

ItemList OwnedItems(bool (*test)(const ItemData&)) {
    ItemList out;
    AccountManager* account = ItemAccountModel::Current();
    if (!account || !account->AccountData) return out;
    for (const auto& item : account->AccountData->Items)
        if (item && test(*item)) out.push_back(item);
    return out;
}

bool ColourOn(const ItemData& item, const std::vector<eng::Ref<eng::ui::Toggle>>& toggles) {
    const auto row = item.ItemStaticData();
    // The negative check comes before the cast to an unsigned index. With three toggles, colour 2
    // reads the last one and colour 3 fails.
    if (!row || row->Color < 0 || static_cast<std::size_t>(row->Color) >= toggles.size()) return false;
    const auto& toggle = toggles[static_cast<std::size_t>(row->Color)];
    return toggle && toggle->isOn();
}

void SetToggle(const eng::Ref<eng::ui::Toggle>& toggle, bool on) {
    // Set without notification, so code can change a toggle without running its change handler.
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

std::map<std::string, int> OneUnitEach(const ItemList& items) {
    std::map<std::string, int> out;
    for (const auto& item : items)
        out[item->UID()] = 1;
    return out;
}

} // namespace Game::equip_bulk
