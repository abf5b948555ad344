#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/ui/RawImage.h"

namespace Game {

class CustomStoreProduct;
class ItemData;
class ItemIconControl;

// One item line of the gift-store buy dialog: the item's icon (without its count) and its name with the count.
class CustomStoreBuyItemInfo final : public Panel<CustomStoreBuyItemInfo> {
public:
#define GC_CUSTOM_STORE_BUY_ITEM_INFO_FIELDS(F)                                                                        \
    /* Asset path of the item icon template. */                                                                        \
    F(std::string, ItemIconPrefab)                                                                                     \
    F(eng::Ref<eng::GameObject>, ItemIconParent)                                                                       \
    F(eng::Ref<eng::ui::Text>, ItemNameCountText)
    ENG_DECLARE_FIELDS(GC_CUSTOM_STORE_BUY_ITEM_INFO_FIELDS)

    eng::Ref<ItemIconControl> ItemIcon;

    const std::shared_ptr<Game::ItemData>& ItemData() const {
        return item_;
    }
    void SetItemData(std::shared_ptr<Game::ItemData> inItem);
    // The first time, the parent's children make way for a copy of the icon template.
    void CreateItemIcon(const std::shared_ptr<Game::ItemData>& inItem);

private:
    std::shared_ptr<Game::ItemData> item_;
};
ENG_RECORD_DECLARE(CustomStoreBuyItemInfo)
ENG_REGISTER_COMPONENT(CustomStoreBuyItemInfo)

// The gift-store buy dialog: the gift's icon, name, buy-count line, sale end, item lines and price, and the
// purchase. The opener's callback gets the product after every answer, so that its cell refills itself.
class CustomStoreBuyUIControl final : public Panel<CustomStoreBuyUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/CustomStoreBuyUIControl";
    using BuyCallback = std::function<void(const std::shared_ptr<CustomStoreProduct>&)>;

#define GC_CUSTOM_STORE_BUY_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::RawImage>, Image)                                                                              \
    F(eng::Ref<eng::ui::Text>, NameText, SubText, TimeLimitText, Price, RateOffText, SoldOutText)                      \
    F(eng::Ref<eng::ui::Button>, BuyButton, CloseButton)                                                               \
    F(eng::Ref<eng::ui::Image>, PriceIcon)                                                                             \
    F(eng::Ref<eng::GameObject>, RateOffObj, LineTemplate)                                                             \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)
    ENG_DECLARE_FIELDS(GC_CUSTOM_STORE_BUY_FIELDS)

    std::vector<std::shared_ptr<Game::ItemData>> ItemDataList;
    BuyCallback onBuy;

    // On the main canvas, and on the top canvas; when it arrives the dialog shows the product.
    static void ShowPanel(std::shared_ptr<CustomStoreProduct> inProduct, BuyCallback inCallback);
    static void ShowPanelOnTop(std::shared_ptr<CustomStoreProduct> inProduct, BuyCallback inCallback);
    // Registered on the main (or top) canvas and active.
    static bool IsShow();
    static void HidePanel();

    const std::shared_ptr<CustomStoreProduct>& Product() const {
        return product_;
    }
    void Show(std::shared_ptr<CustomStoreProduct> inProduct);
    void ProcessItemList();
    void DisplayItem(eng::GameObject& line, int index);
    void OnClick();
    // The price and condition checks (each with its own box), then the purchase.
    void BuyItem();
    void OnHide();

protected:
    void OnAwake() override;

private:
    void OnBought(bool success, const std::vector<std::shared_ptr<Game::ItemData>>* items);
    std::shared_ptr<CustomStoreProduct> product_;
};
ENG_RECORD_DECLARE(CustomStoreBuyUIControl)
ENG_REGISTER_COMPONENT(CustomStoreBuyUIControl)

} // namespace Game
