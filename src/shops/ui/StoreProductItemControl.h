#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class AccountManager;
class ItemIconControl;
class ItemStaticData;
class NewStoreProduct;
class NewStoreStaticData;

// The cell that shows one store product wherever products are sold: its item, limits, free timer, price with a
// special offer's discount, ticket and sold-out cover; its buy button runs the purchase rules and the purchase.
// The same cell also shows one consumable with the owned count and a use button (an item-use cell).
class StoreProductItemControl final : public eng::Component {
public:
    // The product of a product cell, or the item of an item-use cell.
    std::string StoreID;
    std::string ItemID;
    bool ShowItemIcon = true;

    eng::Ref<eng::ui::Text> NameText;
    eng::Ref<eng::GameObject> SubObj;
    eng::Ref<eng::ui::Text> SubText;
    // The bonus-drop badge and the description button.
    eng::Ref<eng::ui::Image> DKPIcon;
    eng::Ref<eng::ui::Text> DKPCount;
    eng::Ref<eng::GameObject> DescButton;
    // The special-offer tip.
    eng::Ref<eng::GameObject> SpObj;
    eng::Ref<eng::ui::Text> SpText;
    eng::Ref<eng::GameObject> ItemIconParent;
    // The item icon template made under ItemIconParent.
    std::string ItemIconPrefab = "UI/Item/ItemIconControl";
    eng::Ref<eng::GameObject> FreeObj;
    eng::Ref<eng::ui::Image> FreeBar;
    eng::Ref<eng::ui::Text> FreeTime;
    eng::Ref<eng::GameObject> FreeButton;
    eng::Ref<eng::ui::Text> FreeButtonText;
    eng::Ref<eng::GameObject> FreeHide;
    eng::Ref<eng::GameObject> BuyButton;
    eng::Ref<eng::ui::Image> PriceItemIcon;
    eng::Ref<eng::ui::Text> PriceText;
    eng::Ref<eng::GameObject> UseButton;
    eng::Ref<eng::GameObject> CantUseButton;
    eng::Ref<eng::GameObject> DiscountObj;
    eng::Ref<eng::ui::Text> DiscountText;
    eng::Ref<eng::ui::Text> DiscountPriceText;
    eng::Ref<eng::GameObject> FreeExchangeButton;
    eng::Ref<eng::ui::Image> FreeExchangeIcon;
    eng::Ref<eng::ui::Text> FreeExchangeCountText;
    eng::Ref<eng::GameObject> SoldOut;
    eng::Ref<eng::ui::Text> SoldOutText;

    // Runs after each successful purchase of a non-summon product made through this cell.
    std::function<void()> onBuyEnd;
    // The account model the cell reads; none: the client object's.
    AccountManager* AccountModel = nullptr;

    // The discount of a special offer as the whole percent taken off, rounded to the nearest ("20" for 0.8).
    static int DiscountPercent(float inDiscount);

    // Binds the product row and refreshes the cell (null hides it).
    void SetStoreStaticData(std::shared_ptr<NewStoreStaticData> inRow);
    const std::shared_ptr<NewStoreStaticData>& StoreStaticData() const { return row_; }
    // Binds the item row of an item-use cell and refreshes it.
    void SetItemStaticData(std::shared_ptr<ItemStaticData> inRow);

    // Buys the bound product: paid, free or with its ticket.
    void OnBuyClick();
    // Uses one of the item-use cell's item; once used, a toast and the new owned count.
    void OnUse();

    std::string_view TypeName() const override { return "StoreProductItemControl"; }
    bool WantsUpdate() const override { return true; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    AccountManager* Model() const;
    std::shared_ptr<NewStoreProduct> Record() const;
    void Refresh();
    void RefreshItemUse();
    void WriteFreeTimer(const NewStoreProduct& inRecord);
    void PayAndBuy();

    // The icon made from the template, kept for the cell's life.
    eng::Ref<ItemIconControl> ItemIcon;
    std::shared_ptr<NewStoreStaticData> row_;
    std::shared_ptr<ItemStaticData> itemRow_;
};
ENG_RECORD_DECLARE(StoreProductItemControl)
ENG_REGISTER_COMPONENT(StoreProductItemControl)

} // namespace Game
