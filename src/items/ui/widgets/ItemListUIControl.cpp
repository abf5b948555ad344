#include "items/ui/widgets/ItemListUIControl.h"

#include "core/ClientServices.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollRect.h"
#include "items/ItemIconControl.h"
#include "items/ItemOrder.h"
#include "items/ItemWidgetBinding.h"
#include "items/ItemWidgetLinks.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

void ItemListUIControl::OnAwake() {
    EnsureFill();
}

void ItemListUIControl::EnsureFill() {
    if (!LoopScrollRect) LoopScrollRect.Reset(gameObject().GetComponentInChildren<eng::ui::RecyclingList>(true));
    eng::ui::RecyclingList* list = LoopScrollRect.Get();
    if (!list) return;
    // A list inside a cell that is filled before it wakes needs its scroll view for the first fill.
    if (!list->scrollRect) list->scrollRect.Reset(list->gameObject().GetComponent<eng::ui::ScrollRect>());
    if (!list->cellTemplate && !list->cellFactory && !_IconTried) {
        _IconTried = true;
        // One inactive icon under the list stands as the cell template: its size is the cell's, copies are the cells.
        eng::GameObject* icon = UiAssetLoader::InstantiateUnder(ItemIconPrefab, &list->gameObject());
        if (icon) {
            icon->SetActive(false);
            list->cellTemplate.Reset(icon);
        } else {
            eng::log::Error("item list \"{}\": no cell template and the icon template '{}' gave none",
                            gameObject().name(), ItemIconPrefab);
        }
    }
    if (list->fill) return;
    list->fill = Bind(&ItemListUIControl::DisplayItem);
}

void ItemListUIControl::SetItems(ItemList items) {
    _Items = std::move(items);
    Refresh();
}

void ItemListUIControl::Refresh() {
    EnsureFill();
    eng::ui::RecyclingList* list = LoopScrollRect.Get();
    if (!list) return;
    list->SetTotalCount(static_cast<int>(_Items.size()));
    list->RefillCells(nowIndex);
}

void ItemListUIControl::SetItems(ItemList& items, bool sort, int startIndex) {
    EnsureFill();
    nowIndex = startIndex;
    // The caller's list itself is sorted: screens read it back in the order shown.
    if (sort) ItemOrder::SortList(items);
    SetItems(ItemList(items));
}

void ItemListUIControl::SetItems(const CountList& counts) {
    EnsureFill();
    ItemList items;
    for (const auto& [id, count] : counts) {
        auto row = ItemStaticData::GetStaticData(id);
        if (!row) continue;
        auto item = std::make_shared<ItemData>(std::move(row), 0, 0);
        item->Count = count;
        items.push_back(std::move(item));
    }
    ItemOrder::SortList(items);
    SetItems(std::move(items));
}

void ItemListUIControl::SetItems(const std::map<std::string, int>& counts) {
    SetItems(CountList(counts.begin(), counts.end()));
}

void ItemListUIControl::DisplayItem(eng::GameObject& cell, int index) {
    ItemIconControl* icon = cell.GetComponent<ItemIconControl>();
    if (!icon) icon = cell.GetComponentInChildren<ItemIconControl>(true);
    if (!icon) return;
    icon->IsAlwaysShowCount = IsShowCount;
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < _Items.size();
    if (inRange) icon->SetItemData(_Items[static_cast<std::size_t>(index)]);
    if (DisplayEvent) DisplayEvent(icon, index);
    if (ClickEvent) icon->SetOnClick(ClickEvent);
    if (icon->PointGeted && inRange && _Items[static_cast<std::size_t>(index)]) {
        // Lists inside a points activity page mark the rewards whose points are reached.
        const auto& links = ClientServices::Current().Get<ItemWidgetLinks>();
        if (const auto reached = links.PointReached(gameObject(), *_Items[static_cast<std::size_t>(index)])) {
            icon->PointGeted->SetActive(*reached);
        }
    }
}

// The item widgets' binding fills an item list through this widget (the binding is declared with the models).
void ItemWidgetBinding::SetItemList(eng::GameObject& listObject, const std::map<std::string, int>& items) const {
    if (auto* list = listObject.GetComponent<ItemListUIControl>()) list->SetItems(items);
}

ENG_RECORD_DEFINE(ItemListUIControl, ENG_FIELD(IsShowCount), ENG_FIELD(LoopScrollRect), ENG_FIELD(ItemIconPrefab))

} // namespace Game
