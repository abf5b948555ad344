/*
 * Shows one item and runs its sale or use. SetData fills the view and chooses its buttons,
 * SetTotalCount works out how many are owned, and the sale and use requests end in AfterSale and
 * AfterUse when their answers arrive. The item is not stored here but read back from MainIcon, so
 * without an icon there is nothing to count, sell or use. Answers can come after the view is gone,
 * so their callbacks hold a Ref and test it. Every way of hiding the view passes through
 * OnDisable, which reports to onCancel unless Cancel is already running.
 */
#include "items/ui/ItemInfoProps.h"

#include <cstdint>
#include <map>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Listen.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/ItemSellResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/BackpackUIControl.h"
#include "items/ui/SellAmountItemPanel.h"
#include "roles/data/FashionStaticData.h"

namespace Game {
namespace {

// Looked up for each operation instead of being kept; callers handle null as having no account.
AccountManager* Account() {
    return ItemAccountModel::Current();
}

// Item types that the backpack sells one by one: equipment, role experience, equipment experience, equipment
// class material and dating gifts.
bool IsSoldFromBackpack(const ItemStaticData& row) {
    return row.Is(ItemType::Equip, ItemType::RoleExpItem, ItemType::EquipExpItem, ItemType::EquipAddClass,
                  ItemType::DateItem);
}

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void ItemInfoProps::OnAwake() {
    Listen(SellButton, &ItemInfoProps::OnShowSellPanel);
    Listen(UseButton, &ItemInfoProps::OnUse);
    Listen(ShopButton, &ItemInfoProps::OnShopButton);
    Listen(FragMergeButton, &ItemInfoProps::FragmentSnthesis);
    Listen(DropInfoButton, &ItemInfoProps::OnDropInfo);
    // Two sell buttons take part: the view's own SellButton opens the keypad, and the keypad's
    // button starts the sale.
    if (SellAmountItemPanel) Listen(SellAmountItemPanel->SellButton, &ItemInfoProps::OnSell);
    // The button just deactivates the object. The keypad and onCancel are then handled by
    // OnDisable, the same path as when the host is hidden.
    eng::ui::Listen(CloseButton, gameObject(), &eng::GameObject::SetActive, false);
}

void ItemInfoProps::OnDisable() {
    if (SellAmountItemPanel) SellAmountItemPanel->gameObject().SetActive(false);
    if (!cancelling_) Cancel();
}

void ItemInfoProps::Cancel() {
    // A copy is called, so onCancel may be reassigned during the call without destroying the
    // function that is running.
    auto cancel = onCancel;
    if (!cancel) return;
    cancelling_ = true;
    cancel();
    cancelling_ = false;
}

std::shared_ptr<ItemData> ItemInfoProps::ShownItem() const {
    return MainIcon ? MainIcon->ItemData() : nullptr;
}

void ItemInfoProps::Init() {
    // The icon is made once and reused by later items. If making it failed, MainIcon is still null
    // and the next SetData tries again.
    if (MainIcon) return;
    if (!Main_ItemAnchor) {
        eng::log::Error("{}: no anchor for the item icon", Name);
        return;
    }
    // Whatever the anchor held before is removed, so it does not show together with the icon
    // copied in below.
    for (eng::GameObject* child : Main_ItemAnchor->Children())
        eng::Destroy(child);
    eng::GameObject* copy = UiAssetLoader::InstantiateUnder(ItemIconPrefab, Main_ItemAnchor.Get());
    if (copy) MainIcon.Reset(copy->GetComponent<ItemIconControl>());
    if (!MainIcon) eng::log::Error("{}: the item icon template '{}' gave no icon", Name, ItemIconPrefab);
}

void ItemInfoProps::SetData(const std::shared_ptr<ItemData>& item, bool fromBackpack) {
    Init();
    // A null item leaves the previous contents in place; just the icon may have been created.
    if (!item) return;
    if (MainIcon) {
        MainIcon->SetItemData(item);
        MainIcon->SetOnClick({});
        MainIcon->ShowHideItemCount(item->Count > 0);
    }
    // Without a static row the texts are blanked and the shop, sell and use buttons hidden, so
    // nothing of the previous item remains. ItemID then falls back to the record's own id.
    const auto row = item->ItemStaticData();
    if (ItemNameText) ItemNameText->text = row ? row->ItemName() : std::string();
    if (ItemInfoText) ItemInfoText->text = row ? LocalizationText::Get(row->Info) : std::string();
    if (ItemSourceText) ItemSourceText->text = row ? row->ItemSource() : std::string();
    SetShown(FragMergeButton, false);
    SetShown(ShopButton, row && row->IsLink);
    SetShown(SellButton, fromBackpack && row && IsSoldFromBackpack(*row));
    SetShown(UseButton, fromBackpack && row && row->CanUseInBag());
    ItemID = row ? row->ID : item->StaticID();
}

void ItemInfoProps::SetTotalCount() {
    // Hidden first, so that an item which shows no count does not keep the number of the item
    // before it.
    if (TotalCount) TotalCount->gameObject().SetActive(false);
    const auto item = ShownItem();
    const auto row = item ? item->ItemStaticData() : nullptr;
    if (!item || !TotalCount || !row || !row->IsCanGet() || row->IsDKP()) return;
    TotalCount->gameObject().SetActive(true);
    AccountManager* account = Account();
    const auto data = account ? account->AccountData : nullptr;
    int count = 0;
    // There are three ways to count. Stackable items ask the item manager, fashion checks the
    // skins of its role, and other items with a stack limit of 1 are counted record by record:
    // three records with this id show "3".
    if (row->StackLimit() != 1) {
        count = account && account->ItemManager ? account->ItemManager->GetItemCount(row->ID) : 0;
    } else if (row->IsFashion()) {
        const auto skin = FashionStaticData::GetStaticData(row->Value);
        // A skin is either owned or not, so the text is "1" or the not-owned label. An unknown
        // skin, a role the account lacks and missing account data all read as not owned.
        const auto role = skin && data ? data->GetRoleDataByID(skin->Role) : nullptr;
        TotalCount->text =
            role && role->SkinIDs.count(skin->ID) ? std::string("1") : LocalizationText::Get("UI_Store_NotOwned");
        return;
    } else if (data) {
        for (const auto& owned : data->Items) {
            if (owned && owned->StaticID() == row->ID) ++count;
        }
    }
    TotalCount->text = count == 0 ? LocalizationText::Get("UI_Store_NotOwned") : std::to_string(count);
}

void ItemInfoProps::OnShowSellPanel() {
    if (!SellAmountItemPanel) return;
    // Assigned before activation, so code that runs when the keypad is enabled already finds the
    // current icon.
    SellAmountItemPanel->MainIcon = MainIcon;
    SellAmountItemPanel->gameObject().SetActive(true);
}

void ItemInfoProps::OnSell() {
    const auto item = ShownItem();
    if (!item || !SellAmountItemPanel) return;
    // The amount is read once and captured, so the number sold is the one the confirmed price was
    // worked out from, even if the keypad changes while the box is open.
    const int count = SellAmountItemPanel->ItemCount;
    // The price of many items is worked out in 64 bits so a large stack never shows a wrapped sum.
    const std::int64_t price = static_cast<std::int64_t>(item->SoldSingleMoeny()) * count;
    eng::Ref<ItemInfoProps> self(this);
    MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                    LocalizationText::GetFormat("UI_Equip_SellCheckMsg", item->Name(), price),
                                    [self, item, count](MessageBoxControl::eMessageBoxResult answer) {
                                        // A zero amount still opens the box, with a price of 0,
                                        // but answering Yes then sends nothing.
                                        if (answer != MessageBoxControl::eMessageBoxResult::Yes || count <= 0) return;
                                        // Fetched when the answer comes, not when the box opens,
                                        // because the account model may have changed in between.
                                        AccountManager* account = Account();
                                        if (!account || !account->ItemManager) {
                                            eng::log::Error("{}: no account model to sell with", Name);
                                            return;
                                        }
                                        account->ItemManager->SellItem(
                                            {{item->UID(), count}},
                                            [self, count](std::shared_ptr<ItemSellResult> result) {
                                                ItemInfoProps* view = self.Get();
                                                // Without a result AfterSale does not run, so the
                                                // view and the keypad stay open.
                                                if (!result || !view) return;
                                                view->AfterSale(count, result->GetMoney);
                                            });
                                    });
}

void ItemInfoProps::AfterSale(int count, int money) {
    FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_Equip_SellMsg", count, money));
    if (SellAmountItemPanel) SellAmountItemPanel->gameObject().SetActive(false);
    // onSell runs before the view is deactivated, because deactivating it triggers onCancel, which
    // may hide the host. The caller therefore hears of the sale first and of the closing second.
    if (auto sold = onSell) sold();
    gameObject().SetActive(false);
}

void ItemInfoProps::OnUse() {
    const auto item = ShownItem();
    const auto row = item ? item->ItemStaticData() : nullptr;
    if (!item || !row) return;
    // Built before the request, from the row as it is now; a Value of 60 on an energy item puts
    // "60AP" into the message.
    const std::string message =
        LocalizationText::GetFormat("UI_ItemUse_PreCheck", item->Name(), row->Value + (row->IsAPItem() ? "AP" : "BP"));
    AccountManager* account = Account();
    if (!account || !account->ItemManager) {
        eng::log::Error("{}: no account model to use the item with", Name);
        return;
    }
    account->ItemManager->UseItem(item, 1, [self = Self(), message](std::shared_ptr<ItemData> record) {
        ItemInfoProps* view = self.Get();
        // A null record means there is nothing new to show, so the view keeps its present contents
        // and onUse is not called.
        if (!record || !view) return;
        view->AfterUse(record, message);
    });
}

void ItemInfoProps::AfterUse(const std::shared_ptr<ItemData>& record, const std::string& message) {
    // The returned record replaces the shown one, so the remaining count is up to date and a
    // further use works on it. The flag is true because the use button is offered only from the
    // backpack. SetTotalCount must follow, as it reads the item back from the icon.
    SetData(record, true);
    SetTotalCount();
    FloatingUpMessage::ShowMessage(message, false);
    if (auto used = onUse) used();
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        // With no canvas there is no backpack to refresh, but an item used up still closes the
        // view.
        if (record->Count < 1) gameObject().SetActive(false);
        return;
    }
    canvas->GetPanelAsync<BackpackUIControl>(BackpackUIControl::Name,
                                             [self = Self(), record](BackpackUIControl* backpack) {
                                                 ItemInfoProps* view = self.Get();
                                                 // The last one used up closes the view even when the backpack could
                                                 // not be reached.
                                                 if (record->Count < 1) {
                                                     if (view) view->gameObject().SetActive(false);
                                                     return;
                                                 }
                                                 if (!backpack) return;
                                                 // The first listed record with the same static id
                                                 // gets the new count in place, and ShowItems then
                                                 // redraws the list from it.
                                                 for (const auto& shown : backpack->ShowItemList()) {
                                                     if (shown && shown->StaticID() == record->StaticID()) {
                                                         shown->Count = record->Count;
                                                         break;
                                                     }
                                                 }
                                                 backpack->ShowItems();
                                             });
}

void ItemInfoProps::OnShopButton() {
    if (SellAmountItemPanel) SellAmountItemPanel->gameObject().SetActive(false);
    // Cancelled before the lobby moves begin, so the owner of the view has closed it by then.
    // ItemID was stored by SetData and does not depend on the view staying open.
    Cancel();
    auto& services = ClientServices::Current();
    services.Get<ShopScreens>().CloseOpenBox();
    LobbyBarMoves& lobby = services.Get<LobbyBarMoves>();
    lobby.Back();
    lobby.Home();
    lobby.ActivityShop(ItemID);
}

ENG_RECORD_DEFINE(ItemInfoProps, ENG_FIELD(ItemIconPrefab), ENG_FIELD(SellAmountItemPanel),
                  ENG_LISTED_FIELDS(GC_ITEM_INFO_PROPS_FIELDS))

} // namespace Game
