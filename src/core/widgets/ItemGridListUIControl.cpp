/*
 * Shows a flat item list as rows of a looping list, which counts in rows while this code converts
 * between rows and items. New items or a changed width lead to Refresh, which sets the row total
 * and refills; the fill callback installed by OnEnable leads back to FillRow for a cell. Refresh
 * does nothing before the first enabling, so items may be set earlier.
 */
#include "core/widgets/ItemGridListUIControl.h"

#include <cmath>

#include "core/ClientServices.h"
#include "core/widgets/WidgetServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Game {

int ItemGridListUIControl::RowCount(int itemCount, int columnCount) {
    const int columns = columnCount < 1 ? 1 : columnCount;
    if (itemCount <= 0) return 0;
    // Rounds up: 10 items in 4 columns give 13 / 4 = 3 rows, the last with 2 items.
    return (itemCount + columns - 1) / columns;
}

int ItemGridListUIControl::ColumnsForWidth(float width, float cellWidth) {
    // Written as negated comparisons so that NaN also ends up at one column.
    if (!(cellWidth > 0) || !(width > 0)) return 1;
    const double columns = std::floor(static_cast<double>(width) / cellWidth);
    // A grid narrower than one cell still shows one column instead of dividing by zero.
    if (columns < 1) return 1;
    // Capped before the cast, because converting a double outside the range of int is undefined.
    return columns > 1e6 ? 1000000 : static_cast<int>(columns);
}

void ItemGridListUIControl::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (LoopScrollRect) {
        // The list may wake after the grid; it needs its scroll view before the first fill.
        if (!LoopScrollRect->scrollRect) {
            LoopScrollRect->scrollRect.Reset(LoopScrollRect->gameObject().GetComponent<eng::ui::ScrollRect>());
        }
        // The callback holds a reference instead of a bare this, so it can test whether the grid
        // still exists.
        eng::Ref<ItemGridListUIControl> self(this);
        LoopScrollRect->fill = [self](eng::GameObject& cell, int row) {
            if (ItemGridListUIControl* grid = self.Get()) grid->FillRow(cell, row);
        };
    }
    // Shows items that were set before the first enabling.
    Refresh();
}

void ItemGridListUIControl::Update() {
    if (!IsAutoWidth) return;
    const eng::ui::RectTransform* rect = eng::ui::RectTransform::Find(gameObject());
    if (!rect) return;
    const float width = rect->width();
    // Without this test the list would be refilled on every frame.
    if (width == lastWidth_) return;
    lastWidth_ = width;
    ColumnCount = ColumnsForWidth(width, CellItemWidth);
    Refresh();
}

void ItemGridListUIControl::SetItems(std::vector<std::shared_ptr<ItemData>> inItems) {
    items_ = std::move(inItems);
    Refresh();
}

void ItemGridListUIControl::SetItems(const std::map<std::string, int>& inItemMap) {
    SetItems(ClientServices::Current().Get<ItemGridBinding>().ItemsOf(inItemMap));
}

void ItemGridListUIControl::Refresh() {
    if (!enabledOnce_ || !LoopScrollRect) return;
    if (ColumnCount < 1) ColumnCount = 1;
    LoopScrollRect->SetTotalCount(RowCount(static_cast<int>(items_.size()), ColumnCount));
    LoopScrollRect->RefillCells();
}

void ItemGridListUIControl::FillRow(eng::GameObject& cell, int row) {
    const ItemGridBinding& binding = ClientServices::Current().Get<ItemGridBinding>();
    const std::vector<eng::GameObject*> icons = binding.RowIcons(cell);
    const int columns = ColumnCount < 1 ? 1 : ColumnCount;
    // The cell may have been filled while there were more columns, so surplus icons are hidden.
    for (std::size_t i = static_cast<std::size_t>(columns); i < icons.size(); ++i) {
        if (icons[i]) icons[i]->SetActive(false);
    }
    for (int i = 0; i < columns; ++i) {
        // With 4 columns, row 2 starts at item 8; of 10 items, slots 0 and 1 show 8 and 9, and
        // slots 2 and 3 are hidden. The wide type keeps the product from overflowing.
        const long long index = static_cast<long long>(row) * columns + i;
        eng::GameObject* icon =
            static_cast<std::size_t>(i) < icons.size() ? icons[static_cast<std::size_t>(i)] : nullptr;
        if (!icon) continue;
        if (index < 0 || index >= static_cast<long long>(items_.size())) {
            icon->SetActive(false);
            continue;
        }
        icon->SetActive(true);
        binding.BindIcon(*icon, items_[static_cast<std::size_t>(index)]);
        // Runs after the binding, so a handler can adjust the finished icon; hidden slots do not
        // reach it.
        if (DisplayEvent) DisplayEvent(*icon, static_cast<int>(index));
    }
}

ENG_RECORD_DEFINE(ItemGridListUIControl, ENG_FIELD(LoopScrollRect), ENG_FIELD(ColumnCount), ENG_FIELD(IsAutoWidth),
                  ENG_FIELD(CellItemWidth))

} // namespace Game
