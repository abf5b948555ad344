#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RecyclingList.h"

namespace Game {

class ItemData;

// A grid of item icons in a recycling list whose cells are rows of ColumnCount icons. With IsAutoWidth the
// column count follows the grid's width (whole cells of CellItemWidth, at least 1). The list is filled only
// once the grid has been enabled.
class ItemGridListUIControl final : public eng::Component {
public:
    eng::Ref<eng::ui::RecyclingList> LoopScrollRect;
    int ColumnCount = 4;
    bool IsAutoWidth = false;
    float CellItemWidth = 111;
    // Called for every icon shown, with the icon object and the item's index.
    std::function<void(eng::GameObject& icon, int index)> DisplayEvent;

    std::string_view TypeName() const override { return "ItemGridListUIControl"; }
    void OnEnable() override;
    void Update() override;

    const std::vector<std::shared_ptr<ItemData>>& Items() const { return items_; }
    // Stores the list and refreshes.
    void SetItems(std::vector<std::shared_ptr<ItemData>> inItems);
    // One item per entry in map order, from the item row of the id (none for an unknown id), with the count.
    void SetItems(const std::map<std::string, int>& inItemMap);
    // Rows for the items at the current column count, cells refilled. Before the first enable only stores.
    void Refresh();
    // Rows needed for a count of items at a column count below 1 read as 1.
    static int RowCount(int itemCount, int columnCount);
    // The column count for a width: whole cells, at least 1.
    static int ColumnsForWidth(float width, float cellWidth);

private:
    void FillRow(eng::GameObject& cell, int row);

    std::vector<std::shared_ptr<ItemData>> items_;
    bool enabledOnce_ = false;
    float lastWidth_ = -1;
};
ENG_RECORD_DECLARE(ItemGridListUIControl)
ENG_REGISTER_COMPONENT(ItemGridListUIControl)

} // namespace Game
