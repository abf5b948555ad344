#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "items/ItemIconControl.h"
#include "items/ui/SellAmountItemPanel.h"

namespace Game {

class ItemData;

// The plain item information view: icon, name, description, source text and owned count of any item that is
// neither equipment nor a rune. Opened from the backpack it also sells the item through the amount keypad and
// uses energy and battle-point items. Closing the view (or hiding it with its host) hides the keypad and calls
// onCancel. Main thread only.
class ItemInfoProps final : public Panel<ItemInfoProps> {
public:
    static constexpr const char* Name = "UI/Item/ItemInfo_Props";

    // Asset path of the item icon template, copied once under Main_ItemAnchor as MainIcon.
    std::string ItemIconPrefab = "UI/Item/ItemIconControl";
#define GC_ITEM_INFO_PROPS_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::GameObject>, Main_ItemAnchor, FragMergeButton, DropInfoButton, SellButton, UseButton, ShopButton)  \
    F(eng::Ref<eng::ui::Text>, TotalCount, ItemNameText, ItemInfoText, ItemSourceText)                                 \
    /* Closes the view (deactivates it). */                                                                            \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_ITEM_INFO_PROPS_FIELDS)
    std::function<void()> onCancel;
    std::function<void()> onSell;
    std::function<void()> onUse;
    std::string ItemID;
    eng::Ref<Game::SellAmountItemPanel> SellAmountItemPanel;
    eng::Ref<ItemIconControl> MainIcon;

    void OnAwake() override;
    void OnDisable() override;

    void Init();
    // Shows the item; sell and use are offered only from the backpack.
    void SetData(const std::shared_ptr<ItemData>& item, bool fromBackpack);
    void SetTotalCount();
    void OnShowSellPanel();
    // Asks to sell the keypad's amount, then sells it.
    void OnSell();
    // Uses one item.
    void OnUse();
    void OnShopButton();
    void FragmentSnthesis() {}
    void OnDropInfo() {}

    // The item shown, or null.
    std::shared_ptr<ItemData> ShownItem() const;

private:
    // Calls onCancel once: hiding the host from inside onCancel disables the view again, which must not repeat it.
    void Cancel();
    void AfterSale(int count, int money);
    void AfterUse(const std::shared_ptr<ItemData>& record, const std::string& message);

    bool cancelling_ = false;
};
ENG_RECORD_DECLARE(ItemInfoProps)
ENG_REGISTER_COMPONENT(ItemInfoProps)

} // namespace Game
