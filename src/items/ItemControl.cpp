/*
 * Chooses the info view that fits an item and passes the item's data to the ItemInfoViews service.
 * The default views defined here only write log lines, so the choice can run without real panels.
 */
#include "items/ItemControl.h"

#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "items/ItemInfoViews.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

void ItemInfoViews::Default::ShowTreasureBox(const std::string& dropId, const std::string& itemName) {
    eng::log::Info("Item info: treasure box '{}' with drop {}", itemName, dropId);
}
void ItemInfoViews::Default::ShowSkill(const std::shared_ptr<SkillStaticData>&) {
    eng::log::Info("Item info: skill view");
}
void ItemInfoViews::Default::ShowEquipment(const std::shared_ptr<ItemData>& item) {
    eng::log::Info("Item info: equipment view of {}", item->StaticID());
}
void ItemInfoViews::Default::ShowItem(const std::shared_ptr<ItemData>& item) {
    eng::log::Info("Item info: item view of {}", item->StaticID());
}

void ItemControl::ShowItemInfo(const std::shared_ptr<ItemData>& item) {
    if (!item) {
        return;
    }
    const auto row = item->ItemStaticData();
    auto& views = ClientServices::Current().Get<ItemInfoViews>();
    // The order decides for a row that fits several kinds: treasure box comes before skill, and
    // skill before equipment.
    if (row && row->IsTreasureBox()) {
        // A treasure box whose Value names no drop row opens nothing; it does not fall back to the
        // plain item view.
        if (DropMainStaticData::GetStaticData(row->Value) != nullptr) {
            views.ShowTreasureBox(row->Value, item->Name());
        }
    } else if (row && row->IsSkillType()) {
        views.ShowSkill(item->GetSkillStaticData());
    } else if (row && row->IsEquipType()) {
        views.ShowEquipment(item);
    } else {
        // Also reached by an item without a static row, which is why each test above checks row
        // first.
        views.ShowItem(item);
    }
}

} // namespace Game
