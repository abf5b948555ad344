// The equipment screen's level-up mode: picking experience items, their price and the level-up request.
#include <algorithm>
#include <map>
#include <memory>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "equipment/EquipManager.h"
#include "equipment/EquipScreenParts.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/ui/EquipAddLevelShowUI.h"
#include "equipment/ui/EquipmentPanel.h"
#include "items/ItemIconControl.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "pets/AccountBuffManager.h"
#include "pets/PetFateManager.h"

namespace Game {

namespace {

using Mode = EquipmentPanel::eOperatorMode;
using eMessageBoxResult = MessageBoxControl::eMessageBoxResult;
using ItemPtr = EquipmentPanel::ItemPtr;
using equip_screen_parts::Account;

// Returns the level row the account stands on now, or null while there is no account or account
// data. The result is a shared pointer, so code that hands its raw pointer on must keep it alive
// for that call.
std::shared_ptr<LevelEventStaticData> AccountLevel() {
    AccountManager* account = Account();
    return account && account->AccountData ? account->AccountData->NowLevel() : nullptr;
}

// An item with no row counts as unstackable. The pick code reads a limit of 1 as all or nothing:
// such an item is either picked whole or dropped whole, with no step-by-step unit count.
int StackLimitOf(const ItemPtr& item) {
    const auto row = item ? item->ItemStaticData() : nullptr;
    return row ? row->StackLimit() : 1;
}

void SetMark(ItemIconControl& icon, bool shown) {
    if (icon.Select) icon.Select->SetActive(shown);
}

void SetLabel(ItemIconControl& icon, const std::string& text) {
    if (icon.Count) icon.Count->text = text;
}

} // namespace

// False has two meanings here: the selected piece can still grow, or there is no selected piece,
// record or level row to judge. Callers that need a piece must check for one themselves, as
// OnMaterialClick and OneKeyMaterial do.
bool EquipmentPanel::IsLevelCapped() const {
    const auto record = _NowSelectItem ? _NowSelectItem->EquipData : nullptr;
    const auto level = record ? record->EquipLevelGroupStaticData() : nullptr;
    // The temporary shared pointer from AccountLevel lives until the end of this full expression,
    // so the raw pointer stays valid while IsMaxLevel runs.
    return level && level->IsMaxLevel(AccountLevel().get());
}

// Enters level-up mode for one piece. Entry works only from Normal mode and only for an item that
// carries an equipment record, so a second call while another mode is open changes nothing.
void EquipmentPanel::OnAddExp(const ItemPtr& inItemData) {
    if (_NowMode != Mode::Normal || !inItemData || !inItemData->EquipData) return;
    // Old picks go before the price is worked out below. GetAddExpCostMoney reads this map, so
    // leftovers from an earlier piece would otherwise show up in the new price.
    _AddMaterialMap.clear();
    EngineHelper::SetActivity(RightEquipInfo, false);
    // The selection has to be in place before GetAddExpCostMoney runs, because the price per point
    // of experience comes from this piece's level row.
    _NowSelectItem = inItemData;
    if (LeftEquipInfo) {
        LeftEquipInfo->SetData(inItemData, nullptr, false);
        // Removals made inside the info panel come back through this callback, which keeps the
        // map, the price and the grid in step with the panel.
        LeftEquipInfo->onInfoPanelDelMaterial = Bind(&EquipmentPanel::OnInfoPanelDelMaterial);
        // Shown first: the level-up view fills lists that wake only inside a shown panel.
        EngineHelper::SetActivity(LeftEquipInfo, true);
        LeftEquipInfo->PrepareAddExp();
    }
    EngineHelper::SetTextValue(CostMoneyText, LocalizationText::Get("UI_Equip_AddExp"));
    GetAddExpCostMoney();
    ClearGridMarks();
    // The mode changes before the buttons and the item list are refreshed, so both refreshes
    // already run in AddExp mode.
    _NowMode = Mode::AddExp;
    RefreshButtons();
    _AddMaterialMap.clear();
    RefreshItems();
}

// Works out the price from the picked experience, the piece's level rate and the account's fate
// discount, paints it on the label and returns it. Each change to the picks ends with this call,
// and OnAddExpOK calls it again so that the amount it checks is the amount on screen.
long long EquipmentPanel::GetAddExpCostMoney() {
    const auto record = _NowSelectItem ? _NowSelectItem->EquipData : nullptr;
    const auto level = record ? record->EquipLevelGroupStaticData() : nullptr;
    AccountManager* account = Account();
    const auto fates = account && account->PetFateManager ? account->PetFateManager->GetPetFateData(false) : nullptr;
    // With no level row the rate is 0, and with no fate data the discount function receives a null
    // pointer. Neither case stops the calculation.
    const long long cost =
        equip_screen::AddExpCost(level ? level->CostMoney : 0.0f, equip_screen::PickedExp(_AddMaterialMap),
                                 AccountBuffManager::UpgradeEquipMoneyReduce(fates.get()));
    if (AddExpMoney) {
        const auto* info = account && account->AccountData ? account->AccountData->Info.get() : nullptr;
        AddExpMoney->text = std::to_string(cost);
        // Red means the account holds less than the price; an exact match stays white. With 500
        // money, a price of 500 is white and 501 is red. White is also used while the account info
        // is missing, so the colour alone does not prove that the price can be paid.
        AddExpMoney->color = info && info->Money < cost ? eng::Color::red : eng::Color::white;
    }
    return cost;
}

// One click either adds a unit or gives one back. An item not yet picked gains its first unit. A
// picked item whose row says IsAutoEquipExpItem gains another with each click, while a picked item
// of another kind loses one. Both ways end by setting the mark from the map and repricing.
void EquipmentPanel::OnMaterialClick(ItemIconControl* icon) {
    if (_NowMode != Mode::AddExp || !icon || !_NowSelectItem || !_NowSelectItem->EquipData) return;
    const ItemPtr item = icon->ItemData();
    // An item with a role ID is being worn and cannot be used up as material.
    if (!item || !item->EquipRoleID.empty()) return;
    if (IsLevelCapped()) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Rune_MaxUpgrade"));
        return;
    }
    const auto row = item->ItemStaticData();
    int units = equip_screen::UnitsOf(_AddMaterialMap, item);
    // A missing row still lets the first unit through, but the next click on that item takes it
    // back, since only a row can mark it as an automatic experience item.
    if (units == 0 || (row && row->IsAutoEquipExpItem())) {
        // The picks so far, tried on a copy: once they reach the cap, no more is taken.
        EquipData preview = *_NowSelectItem->EquipData;
        // ProcessAddExp takes an int, so the long long total is held at 2,000,000,000, which is
        // below the 32-bit limit of 2,147,483,647. A sum of 3,000,000,000 would not fit the cast
        // below; here it becomes 2,000,000,000.
        const long long exp = std::min<long long>(equip_screen::PickedExp(_AddMaterialMap), 2'000'000'000LL);
        const auto accountLevel = AccountLevel();
        preview.ProcessAddExp(static_cast<int>(exp), accountLevel.get());
        const auto reached = preview.EquipLevelGroupStaticData();
        // The preview holds the earlier picks but not the clicked unit. The unit that crosses the
        // cap is therefore still accepted, and the next click is the first to be turned away.
        if (reached && reached->IsMaxLevel(accountLevel.get())) return;
        // Picks of one item stop at the number owned: with a Count of 3 and 3 units picked, the
        // click does nothing. The first unit skips this test.
        if (units > 0 && units >= item->Count) return;
        // The increment happens before the call, so the map stores the new total: 2 picked units
        // become 3.
        equip_screen::SetUnits(_AddMaterialMap, item, ++units);
        // The cut-back button and the picked count are for stackable items only. A single item is
        // taken back by clicking it again.
        if (StackLimitOf(item) > 1) {
            icon->SetCutBackButtonShowHide(true);
            ShowPickedCount(*icon);
        }
        SetMark(*icon, true);
        if (LeftEquipInfo) LeftEquipInfo->OnSelectAddExpMaterial(item);
    } else {
        // A picked item of another type gives one unit back.
        units = StackLimitOf(item) == 1 || units < 2 ? 0 : units - 1;
        equip_screen::SetUnits(_AddMaterialMap, item, units);
        SetMark(*icon, units > 0);
        if (LeftEquipInfo) LeftEquipInfo->OnRemoveAddExpMaterial(item);
        SetLabel(*icon, std::to_string(units > 0 ? item->Count - units : item->Count));
    }
    // Whatever the branches above did, the map has the last word on whether the cell is marked.
    SetMark(*icon, equip_screen::UnitsOf(_AddMaterialMap, item) > 0);
    GetAddExpCostMoney();
    EngineHelper::SetActivity(LeftEquipInfo, true);
}

// Takes back one unit through the cell's own button. Automatic experience items need this way out,
// because clicking the cell itself only ever adds to them.
void EquipmentPanel::OnMaterialCutBack(ItemIconControl* icon) {
    const ItemPtr item = icon ? icon->ItemData() : nullptr;
    const int units = equip_screen::UnitsOf(_AddMaterialMap, item);
    // Nothing is picked from this item, so there is nothing to take back and the cell, the info
    // panel and the price stay as they are.
    if (units == 0) return;
    equip_screen::SetUnits(_AddMaterialMap, item, units - 1);
    if (units - 1 > 0) {
        ShowPickedCount(*icon);
        SetMark(*icon, true);
    } else {
        // The last unit is gone, so the button goes with it. An item with a Count of 5 now shows
        // 0/5.
        icon->SetCutBackButtonShowHide(false);
        SetLabel(*icon, "0/" + std::to_string(item->Count));
        SetMark(*icon, false);
    }
    if (LeftEquipInfo) LeftEquipInfo->OnRemoveAddExpMaterial(item);
    GetAddExpCostMoney();
}

// Handles a removal that started in the info panel. The panel is not told again, unlike in
// OnMaterialCutBack; only the map, the price and the grid have to catch up.
void EquipmentPanel::OnInfoPanelDelMaterial(ItemIconControl* icon) {
    const ItemPtr item = icon ? icon->ItemData() : nullptr;
    if (!item) return;
    const int units = equip_screen::UnitsOf(_AddMaterialMap, item);
    // An unstackable item or a last unit drops to 0, otherwise one unit goes: 4 picked units
    // become 3.
    equip_screen::SetUnits(_AddMaterialMap, item, StackLimitOf(item) == 1 || units == 1 ? 0 : units - 1);
    GetAddExpCostMoney();
    // The icon passed in belongs to the info panel, not to the grid, so the grid cells are all
    // redrawn from the map instead of looking for the one that matches.
    for (ItemIconControl* cell : GridIcons()) {
        SetMark(*cell, equip_screen::UnitsOf(_AddMaterialMap, cell->ItemData()) > 0);
        const auto row = cell->ItemData()->ItemStaticData();
        if (row && row->IsEquipExpItem()) ShowPickedCount(*cell);
    }
}

// Replaces the player's picks with an automatic choice. Earlier picks are thrown away, not added
// to.
void EquipmentPanel::OneKeyMaterial() {
    if (_NowMode != Mode::AddExp) return;
    _AddMaterialMap.clear();
    // The grid is filled again before the early return below, so a piece at its cap also ends with
    // cleared picks and a reset grid.
    if (ItemGridListUIControl) ItemGridListUIControl->SetItems(_ShowItemList);
    if (!_NowSelectItem || !_NowSelectItem->EquipData || IsLevelCapped()) return;
    AddMaterial(*_NowSelectItem->EquipData);
    // The info panel receives its own copy of the map, so later clicks that change _AddMaterialMap
    // do not alter the panel's list behind its back.
    if (LeftEquipInfo) LeftEquipInfo->OnSetAddExpMaterial(std::make_shared<MaterialMap>(_AddMaterialMap));
    GetAddExpCostMoney();
    for (ItemIconControl* cell : GridIcons()) {
        if (equip_screen::UnitsOf(_AddMaterialMap, cell->ItemData()) <= 0) continue;
        SetMark(*cell, true);
        cell->SetCutBackButtonShowHide(true);
        ShowPickedCount(*cell);
    }
}

// The choice draws on everything the account owns, not just on the items listed in the grid.
// Without an account the map stays as it was.
void EquipmentPanel::AddMaterial(const EquipData& theEquipData) {
    AccountManager* account = Account();
    if (!account || !account->AccountData) return;
    equip_screen::AddMaterial(theEquipData, AccountLevel().get(), account->AccountData->Items, _AddMaterialMap);
}

// One confirm button serves three modes. In other modes a press does nothing.
void EquipmentPanel::OnUpgradeOK() {
    switch (_NowMode) {
    case Mode::AddExp:
        OnAddExpOK();
        break;
    case Mode::AddClass:
        OnAddClassOK();
        break;
    case Mode::Gem:
        OnGemOK();
        break;
    default:
        break;
    }
}

// Checks the money, then sends the picks. The picks and the selection are kept until a good reply
// arrives, so a refused request leaves them in place.
void EquipmentPanel::OnAddExpOK() {
    if (_AddMaterialMap.empty() || !_NowSelectItem) return;
    AccountManager* account = Account();
    if (!account || !account->AccountData || !account->AccountData->Info || !account->EquipManager) return;
    const long long cost = GetAddExpCostMoney();
    // Money equal to the price passes. When it falls short, the player is offered the purchase
    // screen and no request is sent, whatever the answer.
    if (account->AccountData->Info->Money < cost) {
        MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                        LocalizationText::Get("UI_MsgBox_MoneyNotEnoughConfirmBuy"),
                                        [](eMessageBoxResult answer) {
                                            if (answer != eMessageBoxResult::Yes) return;
                                            ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::BuyMoney);
                                        });
        return;
    }
    EquipManager::SupportMap support;
    // The request names its materials by UID, so the map of item pointers is turned into UID and
    // unit pairs.
    for (const auto& [item, units] : _AddMaterialMap)
        if (item) support[item->UID()] = units;
    // The old fight value must be read before the request; afterwards there would be nothing to
    // compare the new value with.
    const int oldValue = TruncatedFightValue();
    ConnectionUI::Show(AddExpFlag);
    account->EquipManager->AddExp(_NowSelectItem, support,
                                  [self = Self(), oldValue](std::shared_ptr<WWWError>, ItemPtr upgraded) {
                                      if (EquipmentPanel* screen = self.Get())
                                          screen->OnAddExpReply(upgraded, oldValue);
                                      else
                                          ConnectionUI::Hide(AddExpFlag);
                                  });
}

// Finishes a level-up: the overlay goes first, whatever the result. A null item means no upgrade,
// and the picks then stay for another try. Otherwise the result is shown through the level-up
// show, if it can be opened.
void EquipmentPanel::OnAddExpReply(const ItemPtr& upgraded, int oldFightValue) {
    ConnectionUI::Hide(AddExpFlag);
    if (!upgraded) return;
    std::vector<eng::Ref<eng::GameObject>> materials;
    // The material cells are collected before CancelUpgrade is called and held as references,
    // because the show that uses them opens later, when some cells may be gone.
    if (LeftEquipInfo && LeftEquipInfo->EquipAddExpUI)
        for (eng::GameObject* cell : LeftEquipInfo->EquipAddExpUI->GetMaterialItemObjects())
            materials.emplace_back(cell);
    _NowSelectItem = upgraded;
    _AddMaterialMap.clear();
    if (LeftEquipInfo) LeftEquipInfo->CancelUpgrade();
    // The closing steps are shared by three paths: no canvas, a show that failed to load, and a
    // show that was given them to run. The lambda holds the item itself but only a handle to the
    // panel, so it ends quietly if the panel has closed.
    const auto finish = [self = Self(), upgraded, oldFightValue] {
        EquipmentPanel* screen = self.Get();
        if (!screen) return;
        if (screen->LeftEquipInfo) screen->LeftEquipInfo->SetData(upgraded, nullptr, false);
        screen->RefreshItems();
        screen->UpdateRoleFightValue();
        OpenScreen(EquipInfoScreen, {.item = upgraded});
        // The popup speaks of the role on screen, so a piece that is unworn or worn by another
        // role gets none.
        if (upgraded->EquipRoleID == screen->_RoleID) screen->ShowFightValueChange(oldFightValue, AddExpPopupDelay);
    };
    CanvasControl* top = CanvasControl::TopCanva();
    if (!top) {
        finish();
        return;
    }
    top->GetPanelAsync<EquipAddLevelShowUI>(EquipAddLevelShowUI::Name,
                                            [upgraded, materials, finish](EquipAddLevelShowUI* show) {
                                                if (!show) {
                                                    finish();
                                                    return;
                                                }
                                                show->gameObject().SetActive(true);
                                                show->gameObject().SetAsLastSibling();
                                                std::vector<eng::GameObject*> alive;
                                                // Only cells that still exist are passed on as raw
                                                // pointers.
                                                for (const auto& cell : materials)
                                                    if (cell) alive.push_back(cell.Get());
                                                show->SetData_AddExp(upgraded, alive, finish);
                                            });
}

} // namespace Game
