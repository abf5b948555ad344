/*
 * Runs the gift store's purchase dialog from opening to result. Opening stores the caller's
 * callback and calls Show, which looks up the gift, lists its contents and decides between price,
 * sold-out text and buy button. A click goes through the purchase rules to the manager, whose
 * answer comes back to OnBought. After a success, closing the reward popup refreshes the purchase
 * record and calls Show again, so Show has to set a used dialog right as well as a new one.
 */
#include "shops/ui/CustomStoreBuyUIControl.h"

#include <algorithm>

#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "shops/CustomStoreManager.h"
#include "shops/HeldCustomStore.h"
#include "shops/NetCustomStore.h"
#include "shops/StoreControl.h"
#include "shops/data/CustomGiftData.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/data/CustomStoreRecord.h"
#include "shops/ui/CustomStoreProductObject.h"
#include "shops/ui/ShopWidgets.h"

namespace Game {

namespace {

// A canvas that does not exist counts as not showing the dialog, so callers may pass null.
bool ShownOn(CanvasControl* canvas) {
    return canvas && canvas->IsPanelShow(CustomStoreBuyUIControl::Name);
}

} // namespace

// ---- item line ----

void CustomStoreBuyItemInfo::SetItemData(std::shared_ptr<Game::ItemData> inItem) {
    item_ = std::move(inItem);
    if (!item_) return;
    CreateItemIcon(item_);
    EngineHelper::SetTextValue(ItemNameCountText, item_->NameXCount());
}

// The icon is made once and reused when the line is given another item. Only the first making
// clears the parent's children; if it fails, ItemIcon stays empty and the next item tries again.
void CustomStoreBuyItemInfo::CreateItemIcon(const std::shared_ptr<Game::ItemData>& inItem) {
    if (!ItemIcon) {
        EngineHelper::DestroyAllChild(ItemIconParent.Get());
        const auto source = ItemIconPrefab.empty() ? nullptr : UiAssetLoader::LoadTemplate(ItemIconPrefab);
        eng::GameObject* copy = source ? UiAssetLoader::InstantiateObject(*source, ItemIconParent.Get()) : nullptr;
        ItemIcon.Reset(copy ? copy->GetComponent<ItemIconControl>() : nullptr);
        if (!ItemIcon) {
            eng::log::Error("gift store: item icon template '{}' gave no icon", ItemIconPrefab);
            return;
        }
    }
    ItemIcon->SetItemData(inItem);
    // The icon's own count is hidden because ItemNameCountText already carries it with the name.
    ItemIcon->ShowHideItemCount(false);
}

ENG_RECORD_DEFINE(CustomStoreBuyItemInfo, ENG_LISTED_FIELDS(GC_CUSTOM_STORE_BUY_ITEM_INFO_FIELDS))

// ---- dialog ----

void CustomStoreBuyUIControl::ShowPanel(std::shared_ptr<CustomStoreProduct> inProduct, BuyCallback inCallback) {
    Open(PanelCanvas::Main, [inProduct, inCallback](CustomStoreBuyUIControl& panel) {
        // Set on every opening, so an empty callback also removes the one from the opening before.
        panel.onBuy = inCallback;
        panel.Show(inProduct);
    });
}

void CustomStoreBuyUIControl::ShowPanelOnTop(std::shared_ptr<CustomStoreProduct> inProduct, BuyCallback inCallback) {
    Open(PanelCanvas::Top, [inProduct, inCallback](CustomStoreBuyUIControl& panel) {
        panel.onBuy = inCallback;
        panel.Show(inProduct);
    });
}

bool CustomStoreBuyUIControl::IsShow() {
    return ShownOn(CanvasControl::Instance()) || ShownOn(CanvasControl::TopCanva());
}

void CustomStoreBuyUIControl::HidePanel() {
    // Each canvas can hold a dialog of its own, one from ShowPanel and one from ShowPanelOnTop, so
    // both are searched.
    for (CanvasControl* canvas : {CanvasControl::Instance(), CanvasControl::TopCanva()})
        if (ShownOn(canvas))
            if (auto* panel = dynamic_cast<CustomStoreBuyUIControl*>(canvas->FindPanel(Name))) panel->Hide();
}

void CustomStoreBuyUIControl::OnAwake() {
    Listen(BuyButton, &CustomStoreBuyUIControl::OnClick);
    Listen(CloseButton, &CustomStoreBuyUIControl::OnHide);
    ListCells(LoopScrollRect.Get(), LineTemplate.Get(), &CustomStoreBuyUIControl::DisplayItem);
}

// The dialog is activated even for a null product, but then nothing in it is filled. A product
// without a gift is still shown, with an empty item list.
void CustomStoreBuyUIControl::Show(std::shared_ptr<CustomStoreProduct> inProduct) {
    gameObject().SetActive(true);
    product_ = std::move(inProduct);
    if (!product_) return;
    CustomStoreProduct& product = *product_;
    CustomStoreManager* manager = HeldCustomStoreManager();
    // Writes into the shared product object, so its other holders see the gift too. Without a
    // manager the GiftData already there is used.
    if (manager && manager->_NetCustomStore) product.GiftData = manager->_NetCustomStore->GetGift(product.GiftID);
    if (product.GiftData) {
        CustomStoreProductObject::ShowPicture(Image.Get(), product.GiftData->Info.IconBase64);
        EngineHelper::SetTextValue(NameText, product.GiftData->Info.GetName(LocalizationText::CurrentLanguage()));
    } else {
        eng::log::Error("Can't find GiftData : {}", product.GiftIDName);
        SetShown(Image, false);
    }
    // Must follow the gift lookup, as the lines come from GiftData.
    ProcessItemList();
    const std::string bought = CustomStoreProductObject::BuyCountText(product);
    // An empty text hides the line altogether.
    SetShown(SubText, !bought.empty());
    EngineHelper::SetTextValue(SubText, bought);
    SetShown(TimeLimitText, product.IsLimitTime);
    if (product.IsLimitTime)
        EngineHelper::SetTextValue(
            TimeLimitText,
            LocalizationText::GetFormat("UI_Store_TimeLimit", product.EndTime.ToString("yyyy/MM/dd HH:mm")));
    // A non-empty text is what marks the product as sold out; the button then goes and the price
    // is not drawn.
    const std::string soldOut = CustomStoreProductObject::SoldOutTextOf(product);
    if (!soldOut.empty()) {
        SetShown(SoldOutText, true);
        EngineHelper::SetTextValue(SoldOutText, soldOut);
        SetShown(BuyButton, false);
        return;
    }
    // Takes back what an earlier Show may have set, since the same dialog can be filled again.
    SetShown(SoldOutText, false);
    // Nothing to sell without the gift: no buy button.
    SetShown(BuyButton, product.GiftData != nullptr);
    CustomStoreProductObject::ShowPrice(product, PriceIcon.Get(), Price.Get(), RateOffObj.Get(), RateOffText.Get());
}

// Rebuilds the list from nothing, so without a product or gift the cells are cleared as well. A
// line whose item has no row is skipped, and the list can be shorter than DropList.
void CustomStoreBuyUIControl::ProcessItemList() {
    ItemDataList.clear();
    if (product_ && product_->GiftData) {
        auto& lines = product_->GiftData->DropList;
        // Sorts the gift's own lines in place. Being stable, it keeps lines of equal ShowIndex in
        // their order: A, B, C with 2, 1, 1 become B, C, A.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const CustomDropData& a, const CustomDropData& b) { return a.ShowIndex < b.ShowIndex; });
        for (const auto& line : lines) {
            const auto row = line.GetItemStaticData();
            if (!row) {
                eng::log::Error("gift store: gift \"{}\" names item \"{}\" that the item table lacks; line left out",
                                product_->GiftData->Info._id, line.ITEM);
                continue;
            }
            auto item = std::make_shared<Game::ItemData>(row, 0, 0);
            // The count shown is the lower bound of the line's drop.
            item->Count = line.MINCOUNT;
            ItemDataList.push_back(std::move(item));
        }
    }
    if (LoopScrollRect) {
        // The total comes before the refill, and both after ItemDataList is complete, because
        // DisplayItem reads it by index.
        LoopScrollRect->SetTotalCount(static_cast<int>(ItemDataList.size()));
        LoopScrollRect->RefillCells();
    }
}

void CustomStoreBuyUIControl::DisplayItem(eng::GameObject& line, int index) {
    auto* info = line.GetComponent<CustomStoreBuyItemInfo>();
    if (!info || index < 0 || index >= static_cast<int>(ItemDataList.size())) return;
    info->SetItemData(ItemDataList[static_cast<std::size_t>(index)]);
}

void CustomStoreBuyUIControl::OnClick() {
    if (product_) BuyItem();
}

void CustomStoreBuyUIControl::BuyItem() {
    if (!product_) return;
    StoreControl* rules = StoreControl::Instance();
    CustomStoreManager* manager = HeldCustomStoreManager();
    if (!rules || !manager) {
        eng::log::Warning("gift store: no purchase rules or manager; \"{}\" not bought", product_->StoreID());
        return;
    }
    // The cost is checked first; if it fails, the condition is not checked. Either failure ends
    // the purchase here, before anything is sent and without calling onBuy.
    if (!rules->CheckBuyCost(*product_) || !rules->CheckBuyCondition(*product_)) return;
    manager->BuyItem(product_->StoreID(), Bind(&CustomStoreBuyUIControl::OnBought));
}

void CustomStoreBuyUIControl::OnBought(bool success, const std::vector<std::shared_ptr<Game::ItemData>>* items) {
    CustomStoreManager* manager = HeldCustomStoreManager();
    // Fetched again by id, so the refresh after the purchase works on the product the manager now
    // lists, which need not be the object the dialog was opened with.
    std::shared_ptr<CustomStoreProduct> listed =
        manager && product_ ? manager->GetProduct(product_->StoreID()) : nullptr;
    if (success) {
        OpenScreen(RewardPopupScreen, {.title = LocalizationText::Get("UI_MsgBox_GetItem"),
                                       .items = items ? *items : RewardPopupArgs::Items{},
                                       .onClose =
                                           [self = Self(), listed] {
                                               // The dialog may be gone by the time the reward
                                               // popup closes, so it is resolved only now. If it is
                                               // gone, or the manager no longer listed the product,
                                               // nothing is redrawn.
                                               CustomStoreBuyUIControl* panel = self.Get();
                                               if (!panel || !listed) return;
                                               CustomStoreManager* held = HeldCustomStoreManager();
                                               const auto data = held ? held->GetCustomStoreData() : nullptr;
                                               // Updated before Show, which takes the bought count
                                               // and the sold-out text from the product.
                                               listed->Record = data ? data->GetRecord(listed->StoreID()) : nullptr;
                                               panel->Show(listed);
                                           },
                                       .merge = true});
    } else {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_Store_BuyFail"));
    }
    // Called after success and failure alike, with the product as its only argument, and not held
    // back until the reward popup closes.
    if (onBuy) onBuy(product_);
}

void CustomStoreBuyUIControl::OnHide() {
    Hide();
}

ENG_RECORD_DEFINE(CustomStoreBuyUIControl, ENG_LISTED_FIELDS(GC_CUSTOM_STORE_BUY_FIELDS))

} // namespace Game
