/*
 * Connects generic grid and list widgets to the item components and tables. Objects are served
 * through the component found on them, ids through their item table row, and a missing component
 * or row leads to a fallback, an empty optional or no action.
 */
#include "items/ItemWidgetBinding.h"

#include "engine/core/GameObject.h"
#include "items/ItemIconControl.h"
#include "items/ItemsRowControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "runes/data/GemStaticData.h"

namespace Game {

std::vector<eng::GameObject*> ItemWidgetBinding::RowIcons(eng::GameObject& rowCell) const {
    auto* row = rowCell.GetComponent<ItemsRowControl>();
    // A cell without a row control is left to the base binding.
    if (!row) return ItemGridBinding::Default::RowIcons(rowCell);
    std::vector<eng::GameObject*> icons;
    for (const auto& icon : row->ItemIconControls()) {
        // The row keeps its icons as references for its whole life, so one whose icon is gone is
        // skipped here.
        if (icon) icons.push_back(&icon->gameObject());
    }
    return icons;
}

void ItemWidgetBinding::BindIcon(eng::GameObject& iconObject, const std::shared_ptr<ItemData>& item) const {
    if (auto* icon = iconObject.GetComponent<ItemIconControl>()) icon->SetItemData(item);
}

std::vector<std::shared_ptr<ItemData>> ItemWidgetBinding::ItemsOf(const std::map<std::string, int>& items) const {
    std::vector<std::shared_ptr<ItemData>> out;
    out.reserve(items.size());
    for (const auto& [id, count] : items) {
        auto row = ItemStaticData::GetStaticData(id);
        auto item = std::make_shared<ItemData>(row, 0, 0);
        // Without a table row the new item has no source for its id, so it is set by hand; the
        // entry stays in the list with its count. The result has one item per map entry, in id
        // order.
        if (!row) item->ChangeStaticID(id);
        item->Count = count;
        out.push_back(std::move(item));
    }
    return out;
}

std::optional<std::string> ItemWidgetBinding::IconPath(const std::string& itemId) const {
    const auto row = ItemStaticData::GetStaticData(itemId);
    if (!row) return std::nullopt;
    return row->IconFullName();
}

std::optional<int> ItemWidgetBinding::GemColor(const std::string& itemId) const {
    const auto item = ItemStaticData::GetStaticData(itemId);
    // Two lookups can miss: the id may have no item row, or the item no gem row. Both end in none.
    const auto gem = item ? item->GemStaticData() : nullptr;
    if (!gem) return std::nullopt;
    return gem->Color;
}

} // namespace Game
