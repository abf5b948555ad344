#include "items/ItemControl.h"

#include "engine/base/Log.h"
#include "items/DropMainStaticData.h"
#include "items/ItemData.h"
#include "items/ItemInfoViews.h"
#include "items/ItemStaticData.h"

namespace Game {
namespace {

class LoggingItemInfoViews final : public ItemInfoViews {
public:
    void ShowTreasureBox(const std::string& dropId, const std::string& itemName) override {
        eng::log::Info("Item info: treasure box '{}' with drop {}", itemName, dropId);
    }
    void ShowSkill(const std::shared_ptr<SkillStaticData>&) override { eng::log::Info("Item info: skill view"); }
    void ShowEquipment(const std::shared_ptr<ItemData>& item) override {
        eng::log::Info("Item info: equipment view of {}", item->StaticID());
    }
    void ShowItem(const std::shared_ptr<ItemData>& item) override {
        eng::log::Info("Item info: item view of {}", item->StaticID());
    }
};

std::shared_ptr<ItemInfoViews>& Views() {
    static std::shared_ptr<ItemInfoViews> views = std::make_shared<LoggingItemInfoViews>();
    return views;
}

} // namespace

void ItemControl::SetViews(std::shared_ptr<ItemInfoViews> views) {
    Views() = views ? std::move(views) : std::make_shared<LoggingItemInfoViews>();
}

void ItemControl::ShowItemInfo(const std::shared_ptr<ItemData>& item) {
    if (!item) {
        return;
    }
    const auto row = item->ItemStaticData();
    auto& views = *Views();
    if (row && row->IsTreasureBox()) {
        if (DropMainStaticData::GetStaticData(row->Value) != nullptr) {
            views.ShowTreasureBox(row->Value, item->Name());
        }
    } else if (row && row->IsSkillType()) {
        views.ShowSkill(item->GetSkillStaticData());
    } else if (row && row->IsEquipType()) {
        views.ShowEquipment(item);
    } else {
        views.ShowItem(item);
    }
}

} // namespace Game
