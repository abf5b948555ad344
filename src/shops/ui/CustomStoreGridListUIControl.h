#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RecyclingList.h"

namespace Game {

class CustomStoreProduct;
class CustomStoreProductObject;
class NetCustomStore;

// The gift store's product grid (the store screen's gift tab, the gift store screen, the advert popup): a recycling
// list of rows of ColumnCount cells. With IsAutoWidth the column count follows the grid's width.
class CustomStoreGridListUIControl final : public Panel<CustomStoreGridListUIControl> {
public:
#define GC_CUSTOM_STORE_GRID_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    F(eng::Ref<eng::GameObject>, RowTemplate)                                                                          \
    F(bool, IsAutoWidth)
    ENG_DECLARE_FIELDS(GC_CUSTOM_STORE_GRID_FIELDS)

    float CellItemWidth = 111;
    int ColumnCount = 4;
    // Called after a cell is filled, with the cell and its product's index.
    std::function<void(CustomStoreProductObject&, int)> DisplayEvent;

    const std::vector<std::shared_ptr<CustomStoreProduct>>& Products() const {
        return products_;
    }

    void Show() {
        gameObject().SetActive(true);
    }
    void Hide() {
        gameObject().SetActive(false);
    }
    // Shows the products, in order.
    void SetItems(std::vector<std::shared_ptr<CustomStoreProduct>> inItems);
    // Sets the row count, attaches each product's gift and record from the held catalogue and refills the rows.
    void Refresh();
    // Fills one row: its cells past ColumnCount and past the last product are deactivated.
    void DisplayItem(eng::GameObject& row, int rowIndex);

    // The columns a width holds: one at least, so that a grid narrower than a cell still shows its products.
    static int ColumnsFor(float width, float cellWidth);
    // Rows for the products at the column count, rounded up.
    static int RowsFor(int productCount, int columns);
    // Attaches to each product its gift (by GiftID) and its record; a product whose gift the catalogue lacks is
    // logged and left as it is, the others are still attached.
    static void AttachGifts(const std::vector<std::shared_ptr<CustomStoreProduct>>& products,
                            const NetCustomStore& store);

    bool WantsUpdate() const override {
        return IsAutoWidth;
    }
    void Update() override;

protected:
    // The row template (when the grid names one) becomes the list's hidden cell template; products given before
    // the grid woke are shown now.
    void OnAwake() override;

private:
    std::vector<std::shared_ptr<CustomStoreProduct>> products_;
    bool fillSet_ = false;
    float width_ = -1;
};
ENG_RECORD_DECLARE(CustomStoreGridListUIControl)
ENG_REGISTER_COMPONENT(CustomStoreGridListUIControl)

} // namespace Game
