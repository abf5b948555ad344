#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/ItemGridListUIControl.h"

namespace Game {

class ItemData;
class ItemIconControl;

// A registered panel showing a grid of items from which the player picks exactly SelectCount. The callback gets
// the picked items in picking order on confirm, or none on cancel (and when the panel cannot be shown).
class ItemSelectPanel final : public Panel<ItemSelectPanel> {
public:
    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    using PickCallback = std::function<void(std::optional<ItemList>)>;

    static constexpr const char* Name = "UI/Item/ItemSelectPanel";

#define GC_ITEM_SELECT_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<Game::ItemGridListUIControl>, ItemGridListUIControl)                                                    \
    /* The grid's row cell, copied by the grid's recycling list; kept inactive. */                                     \
    F(eng::Ref<eng::GameObject>, RowTemplate)                                                                          \
    /* Shown only while exactly SelectCount items are picked. */                                                       \
    F(eng::Ref<eng::GameObject>, ConfirmButton)                                                                        \
    F(eng::Ref<eng::ui::Button>, CancelButton)
    ENG_DECLARE_FIELDS(GC_ITEM_SELECT_PANEL_FIELDS)
    PickCallback Callback;
    int SelectCount = 0;

    void OnAwake() override;

    static void ShowPanel(const ItemList& items, int count, PickCallback callback);
    const ItemList& ItemDatas() const {
        return _ItemDatas;
    }
    // Sorts the list (picker order), shows it, clears the picks and hides the confirm button.
    void SetItemDatas(ItemList items);
    const ItemList& SelectItemDatas() const {
        return _SelectItemDatas;
    }
    void DisplayItem(ItemIconControl& icon, int index);
    void OnItemSelect(ItemIconControl* icon);
    void OnCancel();
    void OnConfirm();

private:
    bool IsPicked(const std::shared_ptr<ItemData>& item) const;
    void RefreshConfirm();

    ItemList _SelectItemDatas;
    ItemList _ItemDatas;
};
ENG_RECORD_DECLARE(ItemSelectPanel)
ENG_REGISTER_COMPONENT(ItemSelectPanel)

} // namespace Game
