/*
 * Lets the player pick a set number of items from a grid and hands the picks to a callback.
 * ShowPanel stores the callback and count, then SetItemDatas sorts the items and passes them to
 * the grid, which draws its cells through DisplayItem. Taps go to OnItemSelect, which edits the
 * pick list that the selection marks and the confirm button follow. Confirm and cancel both hide
 * the panel before calling back.
 */
#include "items/ui/ItemSelectPanel.h"

#include <algorithm>

#include "core/ui/CanvasControl.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "engine/base/Log.h"
#include "engine/ui/Listen.h"
#include "items/ItemIconControl.h"
#include "items/ItemOrder.h"
#include "items/data/ItemData.h"

namespace Game {

void ItemSelectPanel::OnAwake() {
    if (ItemGridListUIControl) {
        eng::ui::RecyclingList* list = ItemGridListUIControl->LoopScrollRect.Get();
        if (list && RowTemplate && !list->cellTemplate) list->cellTemplate = RowTemplate;
        ItemGridListUIControl->DisplayEvent = [self = Self()](eng::GameObject& iconObject, int index) {
            ItemSelectPanel* panel = self.Get();
            ItemIconControl* icon = iconObject.GetComponent<ItemIconControl>();
            if (panel && icon) panel->DisplayItem(*icon, index);
        };
    }
    if (RowTemplate) RowTemplate->SetActive(false);
    Listen(ConfirmButton, &ItemSelectPanel::OnConfirm);
    Listen(CancelButton, &ItemSelectPanel::OnCancel);
}

void ItemSelectPanel::ShowPanel(const ItemList& items, int count, PickCallback callback) {
    // Without the panel the pick is cancelled.
    Open(
        PanelCanvas::Main,
        [items, count, callback](ItemSelectPanel& panel) {
            panel._SelectItemDatas.clear();
            panel.Callback = callback;
            panel.SelectCount = count;
            panel.SetItemDatas(items);
        },
        [callback] {
            if (callback) callback(std::nullopt);
        });
}

void ItemSelectPanel::SetItemDatas(ItemList items) {
    ItemOrder::SortSelect(items);
    _ItemDatas = std::move(items);
    _SelectItemDatas.clear();
    if (ItemGridListUIControl) {
        ItemGridListUIControl->SetItems(_ItemDatas);
    }
    if (ConfirmButton) ConfirmButton->SetActive(false);
}

bool ItemSelectPanel::IsPicked(const std::shared_ptr<ItemData>& item) const {
    return item && std::find(_SelectItemDatas.begin(), _SelectItemDatas.end(), item) != _SelectItemDatas.end();
}

void ItemSelectPanel::DisplayItem(ItemIconControl& icon, int) {
    icon.SetOnClick(Bind(&ItemSelectPanel::OnItemSelect));
    // Cells are recycled, so the mark is set both ways; otherwise a cell last used for a picked
    // item would show its next item as picked.
    if (icon.Select) icon.Select->SetActive(IsPicked(icon.ItemData()));
}

void ItemSelectPanel::OnItemSelect(ItemIconControl* icon) {
    if (!icon || !icon->ItemData()) return;
    const auto& item = icon->ItemData();
    // Picks match by pointer, not by content. With SelectCount 2 and picks A, B, a tap on C does
    // nothing; a tap on A leaves B, and a tap on C then gives B, C.
    const auto at = std::find(_SelectItemDatas.begin(), _SelectItemDatas.end(), item);
    if (at != _SelectItemDatas.end()) {
        _SelectItemDatas.erase(at);
        if (icon->Select) icon->Select->SetActive(false);
    } else if (static_cast<int>(_SelectItemDatas.size()) < SelectCount) {
        _SelectItemDatas.push_back(item);
        if (icon->Select) icon->Select->SetActive(true);
    }
    RefreshConfirm();
}

void ItemSelectPanel::RefreshConfirm() {
    if (ConfirmButton) ConfirmButton->SetActive(static_cast<int>(_SelectItemDatas.size()) == SelectCount);
}

void ItemSelectPanel::OnCancel() {
    gameObject().SetActive(false);
    // Runs a copy, since the callback may open this panel again and replace Callback while it is
    // still running.
    if (auto callback = Callback) callback(std::nullopt);
}

void ItemSelectPanel::OnConfirm() {
    // OnItemSelect adds no pick beyond SelectCount, so passing this check means the count is
    // exact.
    if (static_cast<int>(_SelectItemDatas.size()) < SelectCount) return;
    gameObject().SetActive(false);
    if (auto callback = Callback) callback(_SelectItemDatas);
}

ENG_RECORD_DEFINE(ItemSelectPanel, ENG_LISTED_FIELDS(GC_ITEM_SELECT_PANEL_FIELDS))

} // namespace Game
