/*
 * Fills the treasure box panel from a drop id and passes the buy and free clicks on to the store
 * panel. The SetData that takes a store row finds the box item, lets the SetData that takes a drop
 * id list the contents, and only then chooses a button, because the listing step hides both. The
 * row and the store flag it keeps are what a later click reads. The purchase itself runs in the
 * store panel, whose completion callback closes this one.
 */
#include "shops/ui/TreasureBoxPanel.h"

#include <map>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/WidgetServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/widgets/DropDKPItem.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/ui/ShopWidgets.h"
#include "shops/ui/StoreUIControl.h"

namespace Game {

void TreasureBoxPanel::ShowPanel(std::function<void(TreasureBoxPanel*)> callback) {
    OpenOrNull(PanelCanvas::Top, std::move(callback));
}

bool TreasureBoxPanel::IsShow() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    return canvas && canvas->IsPanelShow(Name);
}

void TreasureBoxPanel::HidePanel() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return;
    canvas->GetPanelAsync<TreasureBoxPanel>(Name, [](TreasureBoxPanel* panel) {
        if (panel) panel->OnClose();
    });
}

void TreasureBoxPanel::OnAwake() {
    Listen(GetButton, &TreasureBoxPanel::OnButtonClick);
    Listen(FreeButton, &TreasureBoxPanel::OnFreeClick);
    Listen(CloseButton, &TreasureBoxPanel::OnClose);
    // The template is only a source for copies; left active, it would show as a line without data.
    if (DKPItemPrefab) DKPItemPrefab->SetActive(false);
}

void TreasureBoxPanel::SetData(const std::string& dropId, const std::string& title) {
    dropId_ = dropId;
    // The lines of an earlier box go; the line template is kept when it lies under the anchor.
    if (DKPItemAnchor)
        for (eng::GameObject* child : DKPItemAnchor->Children())
            if (child != DKPItemPrefab.Get()) eng::Destroy(child);
    SetShown(GetButton, false);
    SetShown(FreeButton, false);

    const std::string switches = ClientServices::Current().Get<ItemDropPreview>().VersionInfo();
    std::map<std::string, int> others;
    // An item without a static row cannot be tested for point currency, so it falls through to the
    // plain list.
    for (const auto& [itemId, count] : DropManagerStaticData::GetShowItemDrops(dropId_, switches)) {
        const auto row = ItemStaticData::GetStaticData(itemId);
        if (row && row->IsDKP()) {
            eng::GameObject* line =
                DKPItemPrefab && DKPItemAnchor ? eng::Instantiate(*DKPItemPrefab, DKPItemAnchor.Get()) : nullptr;
            auto* dkp = line ? line->GetComponent<DropDKPItem>() : nullptr;
            if (!dkp) {
                eng::log::Error("{}: no point-currency line for item \"{}\"", Name, itemId);
                continue;
            }
            // The template was made inactive in OnAwake, so its copy has to be switched on.
            line->SetActive(true);
            dkp->SetData(row, count);
        } else {
            // Counts of a repeated id add up: entries of 2 and 3 for one item reach the list as a
            // single 5.
            others[itemId] += count;
        }
    }
    if (ItemListUIControl) ItemListUIControl->SetItems(others);
    if (TreasureBoxName) TreasureBoxName->text = title;
    AssetBundleControl::ResetFont(&gameObject());
}

// An empty ticket id means the product takes no ticket, and without an item manager the answer is
// false too.
bool TreasureBoxPanel::HoldsTicket() const {
    if (!NowStoreData || NowStoreData->FreeExchangeItemID.empty()) return false;
    ItemManager* items = Manager<ItemManager>();
    return items && items->GetItemByID(NowStoreData->FreeExchangeItemID) != nullptr;
}

void TreasureBoxPanel::SetData(const std::shared_ptr<NewStoreStaticData>& inStoreData, bool canBuy, bool byStore) {
    NowStoreData = inStoreData;
    IsOpenByStore = byStore;
    if (!NowStoreData) return;
    const AccountData* data = AccountRecord();
    std::shared_ptr<ItemStaticData> box;
    // A product that needs a drop has its item in the account's record of that product, so without
    // the record no box is found; the contents are then filled from an empty drop id and title.
    if (NowStoreData->NeedDrop()) {
        const auto record = data ? data->GetStoreProduct(NowStoreData->ID) : nullptr;
        box = record ? ItemStaticData::GetStaticData(record->ItemID) : nullptr;
    } else {
        box = NowStoreData->FirstItem();
    }
    if (!box) eng::log::Warning("{}: box product \"{}\" names no box item", Name, NowStoreData->ID);
    SetData(box ? box->DropID() : std::string(), box ? box->ItemName() : std::string());

    // The cases are tested in order, and at most one button ends up visible. With canBuy false, a
    // free product shows neither button, a held ticket still shows the free one, and a priced
    // product shows its icon and cost but no button.
    if (NowStoreData->IsFreeProduct()) {
        SetShown(GetButton, false);
        SetShown(FreeButton, canBuy);
    } else if (HoldsTicket()) {
        SetShown(GetButton, false);
        SetShown(FreeButton, true);
    } else {
        SetShown(GetButton, canBuy);
        if (MoneyCostImage) ItemIconControl::GetItemIcon(NowStoreData->PriceItem(), MoneyCostImage.Get());
        // The account's own price for the product comes first; the row's Price stands in when
        // there is no account record.
        EngineHelper::SetTextValue(Cost,
                                   std::to_string(data ? data->GetStorePrice(*NowStoreData) : NowStoreData->Price));
        SetShown(FreeButton, false);
    }
    AssetBundleControl::ResetFont(&gameObject());
}

void TreasureBoxPanel::BuyThroughStore(bool refreshRemind) {
    if (!NowStoreData) return;
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    // The store panel may arrive later, so the id and flag are captured by value and a change of
    // NowStoreData in between cannot alter the purchase.
    canvas->GetPanelAsync<StoreUIControl>(StoreUIControl::Name, [close = Bind(&TreasureBoxPanel::OnClose),
                                                                 id = NowStoreData->ID, byStore = IsOpenByStore,
                                                                 refreshRemind](StoreUIControl* store) {
        if (!store) {
            eng::log::Warning("{}: no store screen; box \"{}\" not bought", Name, id);
            return;
        }
        // This callback also runs when the product is missing or cannot be paid, so the panel
        // closes in those cases as well. The store is held through a Ref and checked again because
        // the callback may come much later.
        store->OnBuyBoxItem(id, byStore, [close, held = eng::Ref<StoreUIControl>(store), refreshRemind] {
            close();
            if (refreshRemind && held) held->RefreshRemind();
        });
    });
}

void TreasureBoxPanel::OnButtonClick() {
    BuyThroughStore(false);
}

void TreasureBoxPanel::OnFreeClick() {
    // The ticket is checked before the purchase starts. Without one the click uses a free product,
    // so the store's red point is refreshed afterwards; with one it is not.
    BuyThroughStore(!HoldsTicket());
}

void TreasureBoxPanel::OnClose() {
    Hide();
}

void TreasureBoxPanel::ShowBox(const std::string& dropId, const std::string& title) {
    ShowPanel([dropId, title](TreasureBoxPanel* panel) {
        if (panel) panel->SetData(dropId, title);
    });
}

void TreasureBoxPanel::Register() {
    eng::ComponentRegistry::Instance().Register<TreasureBoxPanel>();
}

ENG_RECORD_DEFINE(TreasureBoxPanel, ENG_FIELD(IsOpenByStore), ENG_LISTED_FIELDS(GC_TREASURE_BOX_PANEL_FIELDS))

} // namespace Game
