/*
 * Draws one product cell and carries out its purchase; the same cell can instead show an owned
 * item with a use button. Binding a store row leads to Refresh, which derives the widgets from the
 * row, the account's record of the product and the item counts. A click passes through the checks
 * of OnBuyClick and then goes to the summon purchase or to PayAndBuy, whose answer refreshes the
 * cell again. Update only keeps the free timer moving between refreshes. Server answers reach the
 * cell through a reference that is checked first, as it may be gone by then.
 */
#include "shops/ui/StoreProductItemControl.h"

#include <cmath>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/Panel.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/BindByPath.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Listen.h"
#include "equipment/data/EquipStaticData.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ExtraDropStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "shops/StoreControl.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonSpecialData.h"
#include "shops/ui/BuySummonTicketPopupUIControl.h"
#include "shops/ui/GetNewRoleShowPanel.h"
#include "shops/ui/NewStoreUIControl.h"
#include "shops/ui/ShopWidgets.h"

namespace Game {

namespace {

void SetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
void SetIcon(const eng::Ref<eng::ui::Image>& image, const std::shared_ptr<ItemStaticData>& row) {
    if (image && row) ItemIconControl::GetItemIcon(row, image.Get());
}

} // namespace

int StoreProductItemControl::DiscountPercent(float inDiscount) {
    // In single precision 1 - 0.8 is just below 0.2: rounding, not truncation, gives the advertised percent.
    return static_cast<int>(std::lround((1.0f - inDiscount) * 100.0f));
}

AccountManager* StoreProductItemControl::Model() const {
    // Drawn without any account (no model handed, none held), the screen asks for none.
    if (AccountModel) return AccountModel;
    using Access = ModelAccess<StoreProductItemControl>;
    return Access::AccountRecord() ? Access::AccountModel() : nullptr;
}

// Null covers a missing row, model or account data as well as a product the account has no record
// of. Callers read it as nothing bought and no free use earned.
std::shared_ptr<NewStoreProduct> StoreProductItemControl::Record() const {
    AccountManager* model = Model();
    return row_ && model && model->AccountData ? model->AccountData->GetStoreProduct(row_->ID) : nullptr;
}

void StoreProductItemControl::Awake() {
    eng::BindByPath(*this);
    // The buy, free and ticket buttons all buy through the same checks.
    for (const auto* button : {&BuyButton, &FreeButton, &FreeExchangeButton})
        eng::ui::Listen(*button, *this, &StoreProductItemControl::OnBuyClick);
    eng::ui::Listen(UseButton, *this, &StoreProductItemControl::OnUse);
}

// Binds the cell from the ids it holds when it becomes active. StoreID takes precedence, and
// ItemID is looked at only when StoreID is empty.
void StoreProductItemControl::OnEnable() {
    if (!StoreID.empty()) {
        const auto row = NewStoreStaticData::GetStaticData(StoreID);
        // Summon cells are left alone here, because the summon screen decides when they are shown.
        if (row && row->IsSummonType()) return;
        // A bound cell with a ticket asks for the ticket's current count first: another screen may have used some.
        // The answer refreshes whatever the cell is bound to by then (a list may have rebound a reused cell).
        AccountManager* model = Model();
        // The query is made only for a cell that already has a row. An unbound cell has nothing
        // for the answer to refresh, so it goes on to bind the row of its StoreID directly.
        if (row && row_ && !row->FreeExchangeItemID.empty() && model && model->ItemManager) {
            model->ItemManager->QueryItemByID(row->FreeExchangeItemID,
                                              [self = eng::Ref<StoreProductItemControl>(this)](auto) {
                                                  if (StoreProductItemControl* cell = self.Get()) cell->Refresh();
                                              });
            return;
        }
        SetStoreStaticData(row);
        return;
    }
    if (!ItemID.empty())
        if (auto item = ItemStaticData::GetStaticData(ItemID)) SetItemStaticData(std::move(item));
}

void StoreProductItemControl::SetStoreStaticData(std::shared_ptr<NewStoreStaticData> inRow) {
    // A null row hides the cell through Refresh. StoreID is not changed here: it follows once
    // Refresh finds the row visible, so a hidden cell keeps its former id.
    row_ = std::move(inRow);
    Refresh();
}

void StoreProductItemControl::SetItemStaticData(std::shared_ptr<ItemStaticData> inRow) {
    itemRow_ = std::move(inRow);
    RefreshItemUse();
}

// Redraws the cell from its row and the account. The order of the steps matters: the price step
// may show DiscountObj, and the free and ticket steps after it hide it again when their own button
// takes over. A widget missing from the template is skipped, so one cell class serves several
// layouts.
void StoreProductItemControl::Refresh() {
    AccountManager* model = Model();
    const AccountData* account = model ? model->AccountData.get() : nullptr;
    const auto record = Record();
    // 1. Visible with a row whose switches are all on; a rolled product only once the account holds its record.
    const bool visible = row_ && model && model->VersionControlManager &&
                         model->VersionControlManager->IsVersionActive(row_->VersionControlList()) &&
                         (!row_->NeedDrop() || record);
    if (!visible) {
        gameObject().SetActive(false);
        return;
    }
    const NewStoreStaticData& row = *row_;
    // 2. The summon screen shows and hides its own cells.
    if (row.EType() != NewStoreStaticData::EStoreType::Summon) gameObject().SetActive(true);
    SetShown(UseButton, false);
    // 4. The shown item: a rolled product's record item, else the row's first item.
    std::shared_ptr<ItemStaticData> shownRow;
    int count = 0;
    if (row.NeedDrop()) {
        shownRow = ItemStaticData::GetStaticData(record->ItemID);
        count = record->ItemCount;
        if (!shownRow) {
            eng::log::Error("Store Product: ItemData not found! StoreID: {}", row.ID);
            return;
        }
    } else {
        shownRow = row.FirstItem();
        count = row.Count;
    }
    const auto item = shownRow ? std::make_shared<ItemData>(shownRow, count, 0) : nullptr;
    // 3, 5. The item's icon, made once under its parent; an equipment item shows as a fresh piece of its row.
    if (ShowItemIcon && !ItemIcon && ItemIconParent) {
        for (eng::GameObject* child : ItemIconParent->Children())
            eng::Destroy(child);
        eng::GameObject* copy = UiAssetLoader::InstantiateUnder(ItemIconPrefab, ItemIconParent.Get());
        ItemIcon.Reset(copy ? copy->GetComponent<ItemIconControl>() : nullptr);
        if (!ItemIcon) eng::log::Error("Store Product: the item icon template '{}' gave no icon", ItemIconPrefab);
    }
    if (ShowItemIcon && item && ItemIcon) {
        if (shownRow->IsEquipType()) item->EquipData = EquipStaticData::CreateEquipData(shownRow->Value, shownRow->ID);
        ItemIcon->SetItemData(item);
    }
    SetShown(ItemIconParent, ShowItemIcon);
    // 6, 7. The id and the name: currencies, energy and battle points lead with their count.
    StoreID = row.ID;
    if (item) {
        // For example, a count of 300 of a currency named Gold is written as "300 Gold", while
        // other items show their name alone.
        const bool counted = item->IsMoneyOrGold() || item->IsEnergyItem() || item->IsBPItem();
        SetText(NameText, counted ? std::to_string(count) + " " + shownRow->ItemName() : shownRow->ItemName());
    }
    // 8. The limits line.
    if (row.FreeCumulative > 1 || row.BuyLimit > 0) {
        SetShown(SubObj, true);
        const int bought = record ? record->BuyCount : 0;
        if (row.FreeCumulative > 1)
            SetText(SubText, LocalizationText::GetFormat("UI_Store_Cumulative", record ? record->FreeCumulative() : 0,
                                                         row.FreeCumulative));
        else if (row.ResetInterval == 0)
            SetText(SubText, LocalizationText::GetFormat("UI_Store_BuyCount", bought, row.BuyLimit));
        else if (row.ResetInterval == 1)
            SetText(SubText, LocalizationText::GetFormat("UI_Store_ToDayBuyCount", bought, row.BuyLimit));
        else
            SetText(SubText,
                    LocalizationText::GetFormat("UI_Store_XDayBuyCount", row.ResetInterval, bought, row.BuyLimit));
    } else {
        SetShown(SubObj, false);
    }
    // 9. The bonus-drop badge: the first bonus-point item among the extra drops of the shown item, under its switch.
    std::shared_ptr<ExtraDropStaticData> badge;
    std::shared_ptr<ItemStaticData> badgeItem;
    // The loop stops at the first match, so badgeItem still belongs to badge afterwards. When
    // nothing matches, badge stays null and the leftover badgeItem is not used.
    for (const auto& extra :
         shownRow ? ExtraDropStaticData::GetExtraDrop(shownRow->DropID()) : ExtraDropStaticData::RowList{}) {
        badgeItem = extra ? ItemStaticData::GetStaticData(extra->Item) : nullptr;
        if (badgeItem && badgeItem->IsDKP() && model->VersionControlManager->IsVersionActive(extra->VersionControl)) {
            badge = extra;
            break;
        }
    }
    // Icon and count are shown as a pair: a template with only one of them shows no badge.
    const bool badgeShown = badge && DKPIcon && DKPCount;
    SetShown(DKPIcon, badgeShown);
    SetShown(DKPCount, badgeShown);
    if (badgeShown) {
        ItemIconControl::GetItemIcon(badgeItem, DKPIcon.Get());
        SetText(DKPCount, "x" + std::to_string(badge->MaxCount));
    }
    // 10. The description button follows the drop's description, when the drop has a row.
    if (const auto drop = DropManagerStaticData::GetStaticData(row.DropID))
        SetShown(DescButton, !drop->DescKey.empty());
    // 11. The free timer.
    if (record && record->FreeCumulative() < row.FreeCumulative && !record->IsFreeFull()) {
        SetShown(FreeObj, true);
        WriteFreeTimer(*record);
    } else {
        SetShown(FreeObj, false);
    }
    // 12. The special-offer tip of the offer the tip counter points at, in the current language.
    const auto tipOffer =
        account ? account->GetStoreSummonSpecialData(row.ID, (record ? record->SpCount : 0) + 1) : nullptr;
    const std::string tip = tipOffer ? tipOffer->TipList.GetValue(LocalizationText::CurrentLanguage()) : "";
    SetShown(SpObj, !tip.empty());
    if (!tip.empty()) SetText(SpText, tip);
    // 13. The price, with the special offer of the next purchase.
    const auto offer =
        account ? account->GetStoreSummonSpecialData(row.ID, (record ? record->DisCount : 0) + 1) : nullptr;
    const auto priceItem = row.PriceItem();
    const bool diamondAllowed = MiscSetting::Instance().CanUseDiamondSummon;
    const int price = account ? account->GetStorePrice(row) : row.Price;
    if (priceItem && (!row.IsDiamondSummonType() || diamondAllowed)) {
        SetShown(BuyButton, true);
        SetIcon(PriceItemIcon, priceItem);
        // With an offer, PriceText keeps the row's full price and DiscountPriceText gets the
        // account's price. At a full price of 100 and a Discount of 0.8, the first shows 100 and
        // the label says 20% off. Without an offer, PriceText carries the account's price.
        if (offer && offer->Discount < 1) {
            SetShown(DiscountObj, true);
            SetText(PriceText, std::to_string(row.Price));
            SetText(DiscountPriceText, std::to_string(price));
            SetText(DiscountText, std::to_string(DiscountPercent(offer->Discount)) + "%\noff");
        } else {
            SetShown(DiscountObj, false);
            SetText(PriceText, std::to_string(price));
        }
    } else {
        SetShown(BuyButton, false);
    }
    // 14. The free button.
    if (row.IsFreeProduct()) {
        SetText(FreeButtonText, LocalizationText::Get("UI_Store_FreeGet"));
        // With no free use ready there are two cases. A product that has a price drops the free
        // button and relies on the buy button. One without a price keeps the free button but
        // covers it with FreeHide, which OnBuyClick later reads as not ready yet.
        if (!record || record->FreeCumulative() < 1 || record->IsFreeFull()) {
            if (priceItem) {
                SetShown(FreeButton, false);
            } else {
                SetShown(FreeButton, true);
                SetShown(FreeHide, true);
                SetShown(DiscountObj, false);
            }
        } else {
            SetShown(FreeButton, true);
            SetShown(FreeHide, false);
            SetShown(DiscountObj, false);
            // The text shows the free uses left out of the limit: a limit of 3 with 1 used gives
            // "2/3". The record is known to exist in this branch.
            if (row.FreeBuyLimit > 0)
                SetText(FreeButtonText, LocalizationText::Get("UI_Free") + " " +
                                            std::to_string(row.FreeBuyLimit - record->FreeCount) + "/" +
                                            std::to_string(row.FreeBuyLimit));
        }
    } else {
        SetShown(FreeButton, false);
    }
    // 15. The ticket.
    if (const auto ticket = row.FreeExchangeItem()) {
        const int owned = model && model->ItemManager ? model->ItemManager->GetItemCount(row.FreeExchangeItemID) : 0;
        SetIcon(FreeExchangeIcon, ticket);
        SetText(FreeExchangeCountText, LocalizationText::GetFormat("UI_Store_FreeExchangeItem", owned));
        // The ticket button also shows at a count of zero when diamonds may not pay for a diamond
        // summon. The buy button is hidden in that case, and a click without a ticket or free use
        // leads to the offer to buy tickets.
        const bool shown = owned >= 1 || (row.IsDiamondSummonType() && !diamondAllowed);
        SetShown(FreeExchangeButton, shown);
        if (shown) SetShown(DiscountObj, false);
    } else {
        SetShown(FreeExchangeButton, false);
    }
    // 16. Sold out.
    if (record && record->IsSoldOut()) {
        SetShown(SoldOut, true);
        SetText(SoldOutText, row.ResetInterval < 1
                                 ? LocalizationText::Get("UI_Store_SoldOut")
                                 : LocalizationText::GetFormat("UI_Store_SoldOutCanReset", record->ResetRemainDay()));
        return;
    }
    SetShown(SoldOut, false);
}

void StoreProductItemControl::WriteFreeTimer(const NewStoreProduct& inRecord) {
    SetText(FreeTime, inRecord.FreeRemainTimeString() + " " + LocalizationText::Get("UI_Store_FreeGet"));
    // The bar fills as the wait runs down. FreeInterval is measured in minutes: with an interval
    // of 60 and 15 minutes left, the fill is 1 - 15/60 = 0.75. The check for an interval above 0
    // avoids a division by zero.
    if (FreeBar && row_ && row_->FreeInterval > 0)
        FreeBar->SetFillAmount(1.0f - static_cast<float>(inRecord.FreeRemainTime().TotalMinutes()) /
                                          static_cast<float>(row_->FreeInterval));
}

void StoreProductItemControl::Update() {
    // The cheap checks come first, so the record is looked up only for cells whose timer is on
    // display. Buttons and visibility are not touched here; they change with the next Refresh.
    if (!row_ || !row_->IsFreeProduct() || !FreeObj || !FreeObj->activeSelf()) return;
    const auto record = Record();
    if (record && record->FreeCumulative() < row_->FreeCumulative) WriteFreeTimer(*record);
}

// Draws the cell as an owned item and not as a product, so the price icon and buy button go.
// UseButton and CantUseButton exclude each other: one owned shows the first, none shows the
// second.
void StoreProductItemControl::RefreshItemUse() {
    SetShown(PriceItemIcon, false);
    SetShown(BuyButton, false);
    if (!itemRow_) return;
    SetText(NameText, itemRow_->ItemName());
    AccountManager* model = Model();
    const int owned = model && model->ItemManager ? model->ItemManager->GetItemCount(itemRow_->ID) : 0;
    SetText(SubText, LocalizationText::GetFormat("UI_Store_OwnCount", owned));
    SetShown(UseButton, owned >= 1);
    SetShown(CantUseButton, owned < 1);
}

void StoreProductItemControl::OnUse() {
    AccountManager* model = Model();
    // The bound item row decides which item is used; a cell without one falls back on its ItemID
    // field.
    const std::string itemId = itemRow_ ? itemRow_->ID : ItemID;
    const auto item = model && model->ItemManager ? model->ItemManager->GetItemByID(itemId) : nullptr;
    // An entry used up to nothing counts as none.
    if (!item || item->Count < 1) return;
    const auto row = ItemStaticData::GetStaticData(itemId);
    // The message is put together before the request, so it can still be shown if the cell is gone
    // when the answer comes. An AP item with a Value of 50 reads "50AP"; the other items get "BP".
    const std::string message =
        LocalizationText::GetFormat("UI_ItemUse_PreCheck", row ? row->ItemName() : itemId,
                                    (row ? row->Value : std::string()) + (row && row->IsAPItem() ? "AP" : "BP"));
    model->ItemManager->UseItem(item, 1, [self = eng::Ref<StoreProductItemControl>(this), itemId, message](auto used) {
        if (!used) return;
        FloatingUpMessage::ShowMessage(message);
        StoreProductItemControl* cell = self.Get();
        AccountManager* current = cell ? cell->Model() : nullptr;
        if (!current || !current->ItemManager) return;
        // The count is read again after the use, and the two buttons swap only when the last one
        // is gone.
        const int owned = current->ItemManager->GetItemCount(itemId);
        SetText(cell->SubText, LocalizationText::GetFormat("UI_Store_OwnCount", owned));
        if (owned < 1) {
            SetShown(cell->UseButton, false);
            SetShown(cell->CantUseButton, true);
        }
    });
}

// Checks run from the product outward: sold out, free use still being earned, account and rules
// present, then the means of payment. Each failed check ends the click, so nothing is requested
// from the store before the last one has passed.
void StoreProductItemControl::OnBuyClick() {
    if (!row_) return;
    const NewStoreStaticData& row = *row_;
    const auto record = Record();
    if (record && record->IsSoldOut()) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_LimitBuyCount"));
        return;
    }
    const bool free = record && record->FreeCumulative() > 0 && !record->IsFreeFull();
    // The free use is still being earned.
    if (row.IsFreeProduct() && FreeHide && FreeHide->activeSelf()) return;
    AccountManager* model = Model();
    StoreControl* rules = StoreControl::Instance();
    if (!model || !rules) {
        eng::log::Warning("store: no account or purchase rules; \"{}\" not bought", row.ID);
        return;
    }
    const bool holdsTicket = !row.FreeExchangeItemID.empty() && model->ItemManager &&
                             model->ItemManager->GetItemByID(row.FreeExchangeItemID);
    // A held ticket or a ready free use pays for the purchase, so the price and condition checks
    // are skipped for it.
    if (!holdsTicket && !free) {
        if (row.IsDiamondSummonType() && !MiscSetting::Instance().CanUseDiamondSummon) {
            MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                            LocalizationText::Get("UI_MsgBox_SummonTicketNotEnoughConfirmBuy"),
                                            [](MessageBoxControl::eMessageBoxResult answer) {
                                                if (answer == MessageBoxControl::eMessageBoxResult::Yes)
                                                    BuySummonTicketPopupUIControl::ShowPanel();
                                            });
            return;
        }
        if (row.EType() == NewStoreStaticData::EStoreType::FriendSummon && model->AccountData &&
            model->ItemManager->GetItemCount(row.PriceItemID) < model->AccountData->GetStorePrice(row)) {
            MessageBoxControl::CheckMessage(
                LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get("UI_Friend_FriendPointNotEnough"),
                [](MessageBoxControl::eMessageBoxResult answer) {
                    if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
                    ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::Friends);
                },
                true);
            return;
        }
        if (!rules->CheckBuyCost(row.ID)) return;
        if (!rules->CheckBuyCondition(row.ID)) return;
    }
    // Summon products go through the purchase rules object, and the other products are bought by
    // the cell itself.
    if (row.IsSummonType()) {
        rules->BuyBoxItem(row.ID, true);
        return;
    }
    PayAndBuy();
}

// Expects row_ to be set, which OnBuyClick has checked. The connection display shown here is
// hidden as the first act of the answer, before any early return, so a failed purchase does not
// leave it up.
void StoreProductItemControl::PayAndBuy() {
    AccountManager* model = Model();
    if (!model || !model->StoreManager) return;
    ConnectionUI::Show("");
    StoreManager* store = model->StoreManager.get();
    eng::Ref<StoreProductItemControl> self(this);
    store->BuyItem(
        row_->ID, [self, store](bool ok, const StoreManager::ItemList& items, const StoreManager::ItemList&) {
            ConnectionUI::Hide("");
            // A refused purchase or an empty item list ends here: no reward popup, no refresh and
            // no onBuyEnd.
            if (!ok || items.empty()) return;
            // The popup opens before the cell is checked, so the player sees the reward even if
            // the cell is gone by now.
            OpenScreen(RewardPopupScreen, {.title = LocalizationText::Get("UI_MsgBox_GetItem"),
                                           .items = items,
                                           .onClose =
                                               [store] {
                                                   // The new-role panel presents theNeedShowRole, which is cleared once
                                                   // it has played.
                                                   if (store->theNeedShowRole.empty()) return;
                                                   GetNewRoleShowPanel::ShowPanel(store->theNeedShowRole,
                                                                                  [store](GetNewRoleShowPanel*, bool) {
                                                                                      store->theNeedShowRole.clear();
                                                                                  });
                                               },
                                           .merge = true});
            StoreProductItemControl* cell = self.Get();
            if (!cell) return;
            // The cell is redrawn before onBuyEnd, so the owner's callback finds it up to date.
            // The summon screen is refreshed after both, and only if it is showing, because its
            // products may depend on what was just bought.
            cell->Refresh();
            if (cell->onBuyEnd) cell->onBuyEnd();
            CanvasControl* canvas = CanvasControl::Instance();
            if (canvas && canvas->IsPanelShow(NewStoreUIControl::Name))
                if (auto* summon = dynamic_cast<NewStoreUIControl*>(canvas->FindPanel(NewStoreUIControl::Name)))
                    summon->RefreshStoreProductItem();
        });
}

ENG_RECORD_DEFINE(StoreProductItemControl, ENG_FIELD(StoreID), ENG_FIELD(ItemID), ENG_FIELD(ShowItemIcon),
                  ENG_FIELD(NameText), ENG_FIELD(SubObj), ENG_FIELD(SubText), ENG_FIELD(ItemIconParent),
                  ENG_FIELD(FreeObj), ENG_FIELD(FreeBar), ENG_FIELD(FreeTime), ENG_FIELD(FreeButton),
                  ENG_FIELD(FreeButtonText), ENG_FIELD(FreeHide), ENG_FIELD(BuyButton), ENG_FIELD(PriceItemIcon),
                  ENG_FIELD(PriceText), ENG_FIELD(UseButton), ENG_FIELD(CantUseButton), ENG_FIELD(DiscountObj),
                  ENG_FIELD(DiscountText), ENG_FIELD(DiscountPriceText), ENG_FIELD(FreeExchangeButton),
                  ENG_FIELD(FreeExchangeIcon), ENG_FIELD(FreeExchangeCountText), ENG_FIELD(SoldOut),
                  ENG_FIELD(SoldOutText), ENG_FIELD(ItemIconPrefab), ENG_FIELD(DKPIcon), ENG_FIELD(DKPCount),
                  ENG_FIELD(DescButton), ENG_FIELD(SpObj), ENG_FIELD(SpText))

} // namespace Game
