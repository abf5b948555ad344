// The equipment screen's class-up mode: picking the class row's materials into the class material box, the price
// and the class-up request with its show.
#include <memory>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "equipment/EquipManager.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/ui/EquipAddLevelShowUI.h"
#include "equipment/ui/EquipmentPanel.h"
#include "items/ItemIconControl.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "roles/data/Screens.h"

namespace Game {

namespace {

using Mode = EquipmentPanel::eOperatorMode;
using ItemPtr = EquipmentPanel::ItemPtr;

// Returns a borrowed pointer into the account's data, or null as long as there is no account
// manager, account data or info. Callers test it on each use and do not keep it.
const AccountInfo* Info() {
    AccountManager* account = ItemAccountModel::Current();
    return account && account->AccountData ? account->AccountData->Info.get() : nullptr;
}

// Missing account info counts as zero money, so any step with a positive price then shows as
// unaffordable.
long long Money() {
    const AccountInfo* info = Info();
    return info ? info->Money : 0;
}

// Null covers a missing item, an item without equipment data and a piece for which no class row is
// returned. Callers treat all three alike, as nothing to class up.
std::shared_ptr<EquipClassStaticData> ClassStepOf(const ItemPtr& item) {
    return item && item->EquipData ? item->EquipData->EquipClassStaticData() : nullptr;
}

// Equipped and locked items are never class-up materials.
bool Pickable(const ItemPtr& item) {
    return item && item->EquipRoleID.empty() && !item->IsLock;
}

void SetMark(ItemIconControl& icon, bool shown) {
    if (icon.Select) icon.Select->SetActive(shown);
}

// With 2 units picked from a stack of 5 the label reads "2/5".
void ShowUnits(ItemIconControl& icon, int units, int owned) {
    if (icon.Count) icon.Count->text = std::to_string(units) + "/" + std::to_string(owned);
}

void Confirm(const std::string& text) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"), text);
}

} // namespace

// Leaves the label as it was when the item has no class row. Having exactly the price is enough:
// with a cost of 500, 500 money shows white and 499 shows red.
void EquipmentPanel::ShowAddClassMoney(const ItemPtr& item) {
    const auto step = ClassStepOf(item);
    if (!step || !AddClassMoney) return;
    AddClassMoney->text = std::to_string(step->CostMoney);
    AddClassMoney->color = Money() < step->CostMoney ? eng::Color::red : eng::Color::white;
}

// Class-up can only be entered from Normal mode, so a call made while another upgrade mode is
// active changes nothing.
void EquipmentPanel::OnAddClass(const ItemPtr& inItemData) {
    if (_NowMode != Mode::Normal || !inItemData || !inItemData->EquipData) return;
    if (RightEquipInfo) RightEquipInfo->gameObject().SetActive(false);
    _NowSelectItem = inItemData;
    if (EquipAddClassMaterialUI) {
        EquipAddClassMaterialUI->gameObject().SetActive(true);
        EquipAddClassMaterialUI->SetData(inItemData);
        EquipAddClassMaterialUI->onMaterialTypeClick = Bind(&EquipmentPanel::OnSelectAddClassType);
    }
    if (LeftEquipInfo) {
        LeftEquipInfo->SetData(inItemData, nullptr, false);
        LeftEquipInfo->gameObject().SetActive(true);
        // The panel gets its item first, because this call switches a panel that is already filled
        // to its class-up form.
        LeftEquipInfo->PrepareAddClass();
    }
    if (CostMoneyText) CostMoneyText->text = LocalizationText::Get("UI_Equip_AddClass");
    ShowAddClassMoney(inItemData);
    ClearGridMarks();
    // The mode is set before the buttons and the grid are redrawn, since both follow it.
    _NowMode = Mode::AddClass;
    RefreshButtons();
    // Picks left from an earlier piece or mode must be gone before the grid is drawn for this one.
    _AddMaterialMap.clear();
    RefreshItems();
}

// A first tap picks one unit if the material box accepts the item. Later taps depend on the item
// row: class-up materials gain a unit per tap, while other items are unpicked. With 3 owned, taps
// move the label from "1/3" to "2/3" and on, as long as the box still needs more.
void EquipmentPanel::OnMatirialClassClick(ItemIconControl* icon) {
    if (_NowMode != Mode::AddClass || !icon || !EquipAddClassMaterialUI) return;
    const ItemPtr item = icon->ItemData();
    if (!Pickable(item)) return;
    EquipAddClassMaterialUI::SlotRecord slot;
    const bool fits = EquipAddClassMaterialUI->IsCanAddMaterial(item, slot);
    const auto row = item->ItemStaticData();
    int units = equip_screen::UnitsOf(_AddMaterialMap, item);
    if (units > 0) {
        if (!row || !row->IsEquipAddClassType()) {
            SetMark(*icon, false);
            equip_screen::SetUnits(_AddMaterialMap, item, 0);
            EquipAddClassMaterialUI->OnRemoveMaterialItem(item);
            return;
        }
        // Stops at the owned count, or earlier once the box has all it needs, so no surplus units
        // go into the request.
        if (units == item->Count || EquipAddClassMaterialUI->IsMaterialEnough()) return;
        equip_screen::SetUnits(_AddMaterialMap, item, ++units);
        EquipAddClassMaterialUI->OnSelectMaterialItem(item);
    } else {
        if (!fits) return;
        SetMark(*icon, true);
        equip_screen::SetUnits(_AddMaterialMap, item, units = 1);
        EquipAddClassMaterialUI->OnSelectMaterialItem(item);
        // Items that do not stack get neither the count label nor the cut-back button; for them
        // the selection mark is enough.
        if (!row || row->StackLimit() < 2) return;
        icon->SetCutBackButtonShowHide(true);
    }
    ShowUnits(*icon, units, item->Count);
}

// Takes back one unit per call and tells the material box each time, so box and map stay in step.
// From 2 of 5 the label becomes "1/5" and the mark stays; from 1 of 5 it becomes "0/5", and the
// mark and the button go away.
void EquipmentPanel::OnMaterialClassCutBack(ItemIconControl* icon) {
    eng::log::Debug("OnMaterialClassCutBack");
    const ItemPtr item = icon ? icon->ItemData() : nullptr;
    const int units = equip_screen::UnitsOf(_AddMaterialMap, item);
    if (units <= 0) return;
    equip_screen::SetUnits(_AddMaterialMap, item, units - 1);
    if (EquipAddClassMaterialUI) EquipAddClassMaterialUI->OnRemoveMaterialItem(item);
    if (units - 1 > 0) {
        ShowUnits(*icon, units - 1, item->Count);
        SetMark(*icon, true);
        return;
    }
    icon->SetCutBackButtonShowHide(false);
    ShowUnits(*icon, 0, item->Count);
    SetMark(*icon, false);
}

void EquipmentPanel::ToggleClassMaterial(ItemIconControl& icon) {
    const ItemPtr item = icon.ItemData();
    if (!Pickable(item) || !EquipAddClassMaterialUI) return;
    if (equip_screen::UnitsOf(_AddMaterialMap, item) > 0) {
        equip_screen::SetUnits(_AddMaterialMap, item, 0);
        SetMark(icon, false);
        EquipAddClassMaterialUI->OnRemoveMaterialItem(item);
        return;
    }
    // The box decides whether the item fits. A refused item leaves the map and the mark untouched.
    EquipAddClassMaterialUI::SlotRecord slot;
    if (!EquipAddClassMaterialUI->IsCanAddMaterial(item, slot)) return;
    equip_screen::SetUnits(_AddMaterialMap, item, 1);
    SetMark(icon, true);
    EquipAddClassMaterialUI->OnSelectMaterialItem(item);
}

// Money is checked before materials, so a player short of both sees only the money message.
void EquipmentPanel::OnAddClassOK() {
    const ItemPtr piece = _NowSelectItem;
    const auto step = ClassStepOf(piece);
    AccountManager* account = ItemAccountModel::Current();
    if (!step || !account || !account->EquipManager) return;
    if (Money() < step->CostMoney) {
        const auto money = ItemStaticData::GetStaticData(ItemStaticData::MoneyItemID);
        Confirm(LocalizationText::GetFormat("UI_MsgBox_DKPNotEnough", money ? money->ItemName() : std::string()));
        return;
    }
    if (!EquipAddClassMaterialUI || !EquipAddClassMaterialUI->IsMaterialEnough()) {
        Confirm(LocalizationText::Get("UI_Equip_AddClass_NotEnough"));
        return;
    }
    // The request names materials by UID with their unit counts, not by item pointer.
    EquipManager::SupportMap support;
    for (const auto& [item, units] : _AddMaterialMap)
        if (item) support[item->UID()] = units;
    // Read before the request is sent, because the reply needs the old value to show the change.
    const int oldValue = TruncatedFightValue();
    // The piece as it was, for the comparison after the show; the live record is replaced by the reply.
    ItemPtr before = piece->Clone();
    // The copy gets equipment data of its own, so that changes to the live record do not show up
    // in the comparison. The dereference holds because a non-null step already implies equipment
    // data.
    before->EquipData = std::make_shared<EquipData>(*piece->EquipData);
    ConnectionUI::Show(AddClassFlag);
    // The reply may come after the screen is gone, so it holds a handle instead of a plain
    // pointer. Both branches hide the overlay, which would otherwise stay up.
    account->EquipManager->ClassUp(piece, support, [self = Self(), before, oldValue](ItemPtr upgraded) {
        if (EquipmentPanel* screen = self.Get())
            screen->OnAddClassReply(upgraded, before, oldValue);
        else
            ConnectionUI::Hide(AddClassFlag);
    });
}

void EquipmentPanel::OnAddClassReply(const ItemPtr& upgraded, const ItemPtr& before, int oldFightValue) {
    ConnectionUI::Hide(AddClassFlag);
    // On failure the selected piece and the picked materials stay as they were; only the overlay
    // is removed.
    if (!upgraded) return;
    _NowSelectItem = upgraded;
    // The picks are dropped before the grid is redrawn, so no icon is drawn from units already
    // spent.
    _AddMaterialMap.clear();
    if (EquipAddClassMaterialUI) EquipAddClassMaterialUI->SetData(upgraded);
    RefreshItems();
    UpdateRoleFightValue();
    ShowAddClassMoney(upgraded);
    // Runs after the class-up show, or at once when the show cannot be opened. It looks the screen
    // up again because the player may have closed it meanwhile.
    const auto finish = [self = Self(), upgraded, before, oldFightValue] {
        EquipmentPanel* screen = self.Get();
        if (!screen) return;
        // The fight value popup appears only if the shown role wears the piece; upgrading an
        // unworn piece skips it.
        if (upgraded->EquipRoleID == screen->_RoleID) screen->ShowFightValueChange(oldFightValue, AddExpPopupDelay);
        OpenScreen(EquipInfoScreen, {.item = upgraded, .compare = before, .upgrade = true});
        if (screen->LeftEquipInfo) {
            screen->LeftEquipInfo->SetData(screen->_NowSelectItem, nullptr, false);
            screen->LeftEquipInfo->PrepareAddClass();
        }
    };
    if (CanvasControl* top = CanvasControl::TopCanva()) {
        top->GetPanelAsync<EquipAddLevelShowUI>(EquipAddLevelShowUI::Name,
                                                [upgraded, finish](EquipAddLevelShowUI* show) {
                                                    if (!show) {
                                                        finish();
                                                        return;
                                                    }
                                                    show->gameObject().SetActive(true);
                                                    show->gameObject().SetAsLastSibling();
                                                    show->SetData_AddClass(upgraded, finish);
                                                });
    } else {
        finish();
    }
    // Sent without waiting for the show to finish.
    OpenScreen(RoleRefreshScreen, {.equipRemind = true});
}

} // namespace Game
