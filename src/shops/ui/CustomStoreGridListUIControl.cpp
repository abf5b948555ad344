/*
 * Shows a list of products as rows of a recycling list. SetItems stores the products and Refresh
 * derives the row count from ColumnCount, attaches gifts and records and refills; the list then
 * calls back with a row and its index, and DisplayItem maps that to products. A change of width
 * only needs a new ColumnCount and another Refresh. While no fill callback is set Refresh does
 * nothing, and OnAwake hands over again whatever products were kept meanwhile.
 */
#include "shops/ui/CustomStoreGridListUIControl.h"

#include <algorithm>
#include <cmath>

#include "core/model/GameControl.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/ui/CustomStoreProductObject.h"
#include "shops/ui/CustomStoreRowControl.h"

namespace Game {

int CustomStoreGridListUIControl::ColumnsFor(float width, float cellWidth) {
    // Written as negated comparisons so that NaN also ends up at one column. With cells of 111, a
    // width of 450 gives floor(4.05) = 4 columns, and a width of 100 gives 0, raised to 1.
    if (!(cellWidth > 0) || !(width > 0)) return 1;
    return std::max(1, static_cast<int>(std::floor(width / cellWidth)));
}

int CustomStoreGridListUIControl::RowsFor(int productCount, int columns) {
    columns = std::max(1, columns);
    // Adding columns - 1 makes the integer division round up: at 4 columns, 9 products give 12 / 4
    // = 3 rows and 8 products give 11 / 4 = 2.
    return productCount <= 0 ? 0 : (productCount + columns - 1) / columns;
}

void CustomStoreGridListUIControl::AttachGifts(const std::vector<std::shared_ptr<CustomStoreProduct>>& products,
                                               const NetCustomStore& store) {
    for (const auto& product : products) {
        if (!product) continue;
        product->GiftData = store.GetGift(product->GiftID);
        if (!product->GiftData) {
            // Only this product goes without: the ones after it still get their gifts, counts and sold-out marks.
            eng::log::Error("Can't find GiftData : {}", product->GiftIDName);
            continue;
        }
        product->Record = store.CustomStoreData ? store.CustomStoreData->GetRecord(product->StoreID()) : nullptr;
    }
}

void CustomStoreGridListUIControl::OnAwake() {
    if (RowTemplate) ListCells(LoopScrollRect.Get(), RowTemplate.Get());
    // A screen may hand over its products before the grid woke and found its list.
    if (!products_.empty()) SetItems(products_);
}

void CustomStoreGridListUIControl::SetItems(std::vector<std::shared_ptr<CustomStoreProduct>> inItems) {
    // Set once is enough, because the callback reads products_ and ColumnCount at the time of each
    // fill. fillSet_ also tells Refresh that LoopScrollRect was there.
    if (LoopScrollRect && !fillSet_) {
        fillSet_ = true;
        LoopScrollRect->fill = [self = Self()](eng::GameObject& row, int index) {
            if (self) self->DisplayItem(row, index);
        };
    }
    products_ = std::move(inItems);
    Refresh();
}

void CustomStoreGridListUIControl::Refresh() {
    if (!fillSet_) return;
    ColumnCount = std::max(1, ColumnCount);
    LoopScrollRect->SetTotalCount(RowsFor(static_cast<int>(products_.size()), ColumnCount));
    GameControl* control = GameControl::Existing();
    CustomStoreManager* manager = control ? control->CustomStoreManager() : nullptr;
    // Has to come before RefillCells: the cells read the gift and the record from the product
    // while they are filled.
    if (manager && manager->_NetCustomStore) AttachGifts(products_, *manager->_NetCustomStore);
    LoopScrollRect->RefillCells();
}

void CustomStoreGridListUIControl::DisplayItem(eng::GameObject& row, int rowIndex) {
    auto* control = row.GetComponent<CustomStoreRowControl>();
    if (!control) return;
    const auto& cells = control->CustomStoreProductList();
    // A reused row may have been filled at another column count, so the active state of every cell
    // is set again.
    for (std::size_t p = 0; p < cells.size(); ++p)
        cells[p]->gameObject().SetActive(static_cast<int>(p) < ColumnCount);
    for (int p = 0; p < ColumnCount && p < static_cast<int>(cells.size()); ++p) {
        // At 4 columns row 2 starts at index 8; with 10 products its first two cells are filled
        // and the other two hidden.
        const int index = rowIndex * ColumnCount + p;
        CustomStoreProductObject& cell = *cells[static_cast<std::size_t>(p)];
        if (index < static_cast<int>(products_.size())) {
            cell.gameObject().SetActive(true);
            cell.SetProduct(products_[static_cast<std::size_t>(index)]);
            if (DisplayEvent) DisplayEvent(cell, index);
        } else {
            cell.gameObject().SetActive(false);
        }
    }
}

void CustomStoreGridListUIControl::Update() {
    auto* rect = gameObject().GetComponent<eng::ui::RectTransform>();
    // width_ starts at -1, so the first real width counts as a change; after that the columns are
    // recomputed only when the width differs.
    if (!IsAutoWidth || !rect || rect->width() == width_) return;
    width_ = rect->width();
    ColumnCount = ColumnsFor(width_, CellItemWidth);
    Refresh();
}

ENG_RECORD_DEFINE(CustomStoreGridListUIControl, ENG_LISTED_FIELDS(GC_CUSTOM_STORE_GRID_FIELDS))

} // namespace Game
