#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemData;
class ItemIconControl;

// A scrolling list of item icons over item records, on the recycling list: only visible cells exist and each is
// filled with the icon of its index. It lists the records it was given; asked to sort, it sorts the caller's list
// in place first.
class ItemListUIControl final : public Panel<ItemListUIControl> {
public:
    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    using CountList = std::vector<std::pair<std::string, int>>;

    std::vector<eng::Ref<ItemIconControl>> ItemIconControls;
    bool IsShowCount = false;
    // The list; unset, the first recycling list under this object.
    eng::Ref<eng::ui::RecyclingList> LoopScrollRect;
    // The icon template copied for the cells when the list names no cell template or factory of its own.
    std::string ItemIconPrefab = "UI/Item/ItemIconControl";
    // When set, becomes each cell icon's click handler.
    std::function<void(ItemIconControl*)> ClickEvent;
    // Called after a cell is filled.
    std::function<void(ItemIconControl*, int)> DisplayEvent;
    int nowIndex = 0;

    void OnAwake() override;

    const ItemList& Items() const { return _Items; }
    void SetItems(ItemList items);
    void Refresh();
    // Starts refilling at startIndex; with sort the caller's list is sorted in place (item-list order) first.
    void SetItems(ItemList& items, bool sort, int startIndex);
    // One reward record per known item id, in the given order, then sorted; nowIndex is kept.
    void SetItems(const CountList& counts);
    void SetItems(const std::map<std::string, int>& counts);
    void DisplayItem(eng::GameObject& cell, int index);

private:
    void EnsureFill();

    ItemList _Items;
    bool _IconTried = false;
};
ENG_RECORD_DECLARE(ItemListUIControl)
ENG_REGISTER_COMPONENT(ItemListUIControl)

} // namespace Game
