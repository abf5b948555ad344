// The rune screen's operation modes: level-up with picked materials, batch sale, the automatic equip and the bulk
// sale panel.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/ItemSellResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "pets/AccountBuffManager.h"
#include "pets/PetFateManager.h"
#include "roles/data/Screens.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "runes/ui/RuneSellPanel.h"
#include "runes/ui/RuneUIPanel.h"
#include "runes/ui/RuneUIPanelParts.h"

namespace Game {

using namespace rune_screen_parts;

namespace {

// Takes a text key, not a finished text.
void Tell(const std::string& key) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get(key));
}

// An item without a static row gives 0 and is thus handled like an unstackable one, whose second
// tap takes the pick back.
int StackLimit(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? row->STACK_LIMIT : 0;
}

void SetCountText(ItemIconControl& icon, const std::string& text) {
    SetText(icon.Count, text);
    // Hides the count's object along with an empty text, so no bare frame is left on the icon.
    SetShown(icon.CountObject, !text.empty());
}

// Three picked of twenty owned reads "3/20".
std::string PickText(int picked, const ItemData& item) {
    return std::to_string(picked) + "/" + std::to_string(item.Count);
}

} // namespace

int RuneUIPanel::PickedCount(const std::shared_ptr<ItemData>& item) const {
    // Compares the pointers, not the UIDs: a second ItemData object for the same item would count
    // as not picked. Picks are therefore only good as long as the account keeps the same objects.
    for (const auto& [picked, count] : *_OperationSelectItems)
        if (picked == item) return count;
    return 0;
}

void RuneUIPanel::RemovePick(const std::shared_ptr<ItemData>& item) {
    // Drops the whole entry whatever its count; taking back a single copy is done in
    // OnMaterialCutBack.
    std::erase_if(*_OperationSelectItems, [&](const auto& entry) { return entry.first == item; });
}

void RuneUIPanel::ShowOperationObjects(const std::vector<eng::Ref<eng::GameObject>>& shown) {
    // Hides everything before showing, so an object shared by several modes ends up visible.
    SetShownAll(AllOperationObjects, false);
    SetShownAll(shown, true);
}

// ---- level-up ----

void RuneUIPanel::PrepareAddExp(const std::shared_ptr<ItemData>& item) {
    if (!item || !item->RuneData) return;
    // The mode and the rune's UID must be set before ShowRunePos, whose list rebuild reads both.
    _NowOperationMode = eOperationMode::AddExp;
    levelRuneUid_ = item->UID();
    // The list drops the rune itself and locked items while in this mode (RefreshSortResult).
    ShowRunePos();
    ShowOperationObjects(AddexpObjects);
    SetShown(_RuneInfoUI_Left, false);
    SetShown(_RuneInfoUI_Right, false);
    if (RuneUpgradePanel) {
        RuneUpgradePanel->gameObject().SetActive(true);
        RuneUpgradePanel->SetData(item);
        RuneUpgradePanel->onCancel = Bind(&RuneUIPanel::CancelOperation);
    }
    SetText(CostMoneyText, "0");
}

bool RuneUIPanel::AtTopLevel() const {
    const auto rune = RuneUpgradePanel ? RuneUpgradePanel->RuneItemData() : nullptr;
    const auto level = rune && rune->RuneData ? rune->RuneData->RuneNowLevelStaticData() : nullptr;
    // Also false when there is no sub-panel, rune or level row, so callers that need a rune must
    // check for it themselves.
    return level && level->IsMaxLevel();
}

void RuneUIPanel::ShowIconPick(ItemIconControl& icon) {
    const auto item = icon.ItemData();
    if (!item) return;
    const int picked = PickedCount(item);
    SetShown(icon.Select, picked > 0);
    // Replaces the handlers of the icon, so taps now pick materials instead of opening the info
    // panels.
    icon.SetOnClick(Bind(&RuneUIPanel::OnMaterialClick));
    icon.OnCutBackClick = Bind(&RuneUIPanel::OnMaterialCutBack);
    const auto row = item->ItemStaticData();
    const bool isExpItem = row && row->IsRuneExpItem();
    // Exp items show picked and owned copies, such as "2/5"; a rune used as material shows no
    // count, just its mark.
    SetCountText(icon, isExpItem ? PickText(picked, *item) : std::string());
    // Taking back needs a stack and at least one pick. Unstackable items are released by a second
    // tap instead.
    icon.SetCutBackButtonShowHide(StackLimit(*item) > 1 && picked > 0);
}

void RuneUIPanel::OnMaterialClick(ItemIconControl* icon) {
    const auto item = icon ? icon->ItemData() : nullptr;
    const auto rune = RuneUpgradePanel ? RuneUpgradePanel->RuneItemData() : nullptr;
    if (_NowOperationMode != eOperationMode::AddExp || !item || !rune || !rune->RuneData) return;
    const int picked = PickedCount(item);
    // Checked ahead of the level limit, so a pick can still be taken back when no more can be
    // added.
    if (StackLimit(*item) <= 1 && picked > 0) {
        RemovePick(item);
        SetShown(icon->Select, false);
    } else {
        if (AtTopLevel()) {
            Tell("UI_Rune_MaxUpgrade");
            return;
        }
        // All owned copies are already picked.
        if (picked >= item->Count) return;
        // The picks already made are enough once they take a copy of the rune to its top level.
        RuneData preview = *rune->RuneData;
        // The summed experience is a long long and ProcessAddExp takes an int, so it is capped
        // first: 3,000,000,000 goes in as 2,147,483,647 and does not wrap to a negative number.
        preview.ProcessAddExp(static_cast<int>(
            std::min<long long>(rune_screen::PickedExp(*_OperationSelectItems), std::numeric_limits<int>::max())));
        const auto level = preview.RuneNowLevelStaticData();
        // The test looks at the picks made before this tap. The pick that reaches the top level is
        // thus accepted, even if it overshoots, and the next one is refused.
        if (level && level->IsMaxLevel()) return;
        if (picked > 0) {
            for (auto& entry : *_OperationSelectItems)
                if (entry.first == item) ++entry.second;
        } else {
            _OperationSelectItems->emplace_back(item, 1);
        }
        SetShown(icon->Select, true);
    }
    if (RuneUpgradePanel) RuneUpgradePanel->UpdateAddExpMaterial(_OperationSelectItems);
    // A stackable item gets here only after a copy was added, so at least one is picked and the
    // cut-back button has something to take back.
    if (StackLimit(*item) > 1) {
        icon->SetCutBackButtonShowHide(true);
        SetCountText(*icon, PickText(PickedCount(item), *item));
    }
    RefreshCostMoneyInfo();
}

void RuneUIPanel::OnMaterialCutBack(ItemIconControl* icon) {
    const auto item = icon ? icon->ItemData() : nullptr;
    const int picked = item ? PickedCount(item) : 0;
    if (picked <= 0) return;
    // From 3 of 20 the text goes to "2/20". The last copy removes the entry altogether, because
    // entries with a count of 0 would keep the selection from being empty and let OnOperationOK go
    // on.
    if (picked > 1) {
        for (auto& entry : *_OperationSelectItems)
            if (entry.first == item) --entry.second;
        SetCountText(*icon, PickText(picked - 1, *item));
    } else {
        RemovePick(item);
        icon->SetCutBackButtonShowHide(false);
        SetCountText(*icon, PickText(0, *item));
        SetShown(icon->Select, false);
    }
    if (RuneUpgradePanel) RuneUpgradePanel->UpdateAddExpMaterial(_OperationSelectItems);
    RefreshCostMoneyInfo();
}

void RuneUIPanel::OneKeyMaterial() {
    if (_NowOperationMode != eOperationMode::AddExp) return;
    // Picks made by hand are thrown away. The refresh below redraws the icons unmarked, which
    // matters when the method returns early at the top level.
    _OperationSelectItems->clear();
    if (ItemGridListUIControl) ItemGridListUIControl->Refresh();
    const auto rune = RuneUpgradePanel ? RuneUpgradePanel->RuneItemData() : nullptr;
    if (!rune || !rune->RuneData || AtTopLevel()) return;
    const auto level = rune->RuneData->RuneNowLevelStaticData();
    const auto* rows = level ? RuneLevelGroupStaticData::GetStaticDataList(level->GroupID) : nullptr;
    // The experience still missing is the CostExp of all levels in the group less what the rune
    // has: levels of 100, 200 and 300 with 150 gained leave 450.
    long long need = 0;
    if (rows)
        for (const auto& row : *rows)
            if (row) need += row->CostExp;
    need -= rune->RuneData->TotalExp();
    rune_screen::ItemList materials;
    // Only exp items are candidates, so the automatic choice does not use up runes. It reads the
    // account and not the grid, so the current filter has no influence.
    if (const AccountData* data = Data())
        for (const auto& item : data->Items) {
            const auto row = item ? item->ItemStaticData() : nullptr;
            if (row && row->IsRuneExpItem()) materials.push_back(item);
        }
    *_OperationSelectItems = rune_screen::OneKeyPicks(std::move(materials), need);
    // Hands over a copy, where the two tap handlers pass the map itself; later changes to the
    // picks reach the sub-panel with the next call.
    if (RuneUpgradePanel)
        RuneUpgradePanel->UpdateAddExpMaterial(std::make_shared<RuneMaterialMap>(*_OperationSelectItems));
    RefreshCostMoneyInfo();
    // Marks the icons in view; the others are marked by RuneItemDisplay when they scroll in.
    for (ItemIconControl* icon : GridIcons())
        ShowIconPick(*icon);
}

long long RuneUIPanel::LevelUpCost() const {
    const auto rune = RuneUpgradePanel ? RuneUpgradePanel->RuneItemData() : nullptr;
    const auto level = rune && rune->RuneData ? rune->RuneData->RuneNowLevelStaticData() : nullptr;
    // Without a level row there is no price, and the cost shows as 0.
    if (!level) return 0;
    // Stays 0 without a PetFateManager, which means the full price.
    float reduction = 0;
    AccountManager* account = Account();
    if (account && account->PetFateManager) {
        const auto fates = account->PetFateManager->GetPetFateData(false);
        reduction = AccountBuffManager::UpgradeRuneMoneyReduce(fates.get());
    }
    return rune_screen::UpgradeCost(rune_screen::PickedExp(*_OperationSelectItems), level->CostMoney, reduction);
}

void RuneUIPanel::RefreshCostMoneyInfo() {
    // The sale mode uses the same text for its proceeds, so this must not overwrite it.
    if (_NowOperationMode != eOperationMode::AddExp) return;
    ShowCost(LevelUpCost());
}

void RuneUIPanel::ShowCost(long long value) {
    if (!CostMoneyText) return;
    // SendUpgrade parses this text back into a number, so it has to stay plain digits: with a
    // separator, "1,200" would be read as 1.
    CostMoneyText->text = std::to_string(value);
    const AccountData* data = Data();
    const long long money = data && data->Info ? data->Info->Money : 0;
    // Money equal to the value still counts as enough. Without account info the money is 0, so any
    // positive value turns red.
    CostMoneyText->color = money < value ? eng::Color::red : AffordableColor;
}

// ---- batch sale ----

void RuneUIPanel::BatchDecompose() {
    // The grid needs no rebuild when coming from Normal: its icons call ShowRuneInfo, which looks
    // at the mode at each tap.
    _NowOperationMode = eOperationMode::BatchSell;
    ShowOperationObjects(BatchDecomposeObjects);
    CancelAllSelect();
    _SelectUID.clear();
    SetShown(_RuneInfoUI_Right, false);
    if (_RuneInfoUI_Left)
        _RuneInfoUI_Left->SetData(_RuneInfoUI_Left->Item(), _RuneInfoUI_Left->RoleGenre(), eOperationMode::BatchSell,
                                  nullptr);
}

void RuneUIPanel::ToggleSalePick(ItemIconControl& icon) {
    const auto item = icon.ItemData();
    if (!item) return;
    if (PickedCount(item) > 0) {
        RemovePick(item);
    } else {
        // A sale pick is always one whole item, so its count stays 1.
        _OperationSelectItems->emplace_back(item, 1);
    }
    SetShown(icon.Select, PickedCount(item) > 0);
}

long long RuneUIPanel::SaleValue() const {
    long long value = 0;
    // Adds each item once and ignores the count, in line with ToggleSalePick and with the 1 that
    // SendSale sends. Two runes worth 300 and 450 give 750.
    for (const auto& [item, count] : *_OperationSelectItems)
        if (item) value += item->SoldSingleMoeny();
    return value;
}

// ---- confirm and cancel ----

void RuneUIPanel::OnOperationOK() {
    // With nothing picked the button does nothing, in either mode.
    if (_OperationSelectItems->empty()) return;
    if (_NowOperationMode == eOperationMode::AddExp) {
        SendUpgrade();
    } else if (_NowOperationMode == eOperationMode::BatchSell) {
        const auto money = ItemStaticData::GetStaticData(ItemStaticData::MoneyItemID);
        // A sale asks first and quotes the proceeds, while a level-up is sent at once.
        Ask(LocalizationText::Get("UI_MsgBox_Confirm"),
            LocalizationText::GetFormat("UI_ItemSell_PreCheck", SaleValue(), money ? money->ItemName() : std::string()),
            &RuneUIPanel::SendSale);
    }
}

void RuneUIPanel::SendUpgrade() {
    if (AtTopLevel()) {
        Tell("UI_Rune_MaxUpgrade");
        return;
    }
    const AccountData* data = Data();
    const long long money = data && data->Info ? data->Info->Money : 0;
    // Takes the cost the player sees. The text must therefore be current, which is why each change
    // of the picks ends in RefreshCostMoneyInfo.
    const long long shownCost = CostMoneyText ? std::atoll(CostMoneyText->text.c_str()) : 0;
    if (money < shownCost) {
        Tell("UI_Skill_ErrMsg_MoneyError");
        return;
    }
    AccountManager* account = Account();
    const auto rune = RuneUpgradePanel ? RuneUpgradePanel->RuneItemData() : nullptr;
    if (!account || !account->RuneManager || !rune) return;
    // The request goes by UID. Adding up merges entries that share one: counts of 3 and 2 are sent
    // as 5.
    std::map<std::string, int> materials;
    for (const auto& [item, count] : *_OperationSelectItems)
        if (item) materials[item->UID()] += count;
    // Copied, because the player may switch roles before the answer arrives; the fight value
    // change must belong to the role that was upgraded.
    const std::string roleId = _NowRoleID;
    const int fightBefore = FightOf(roleId);
    // A snapshot of the rune taken before the request, for the comparison on the info screen.
    const auto before = rune->Clone();
    account->RuneManager->RuneUpgrade(
        rune, materials, [self = Self(), roleId, fightBefore, before](std::shared_ptr<RuneUpgradeResult> result) {
            RuneUIPanel* screen = self.Get();
            // With no result nothing is touched, so mode and picks remain for another try.
            if (!screen || !result) return;
            // Rune and icons are fetched before finish can run, since CancelOperation inside it
            // hides the sub-panel.
            const auto shown = screen->RuneUpgradePanel ? screen->RuneUpgradePanel->RuneItemData() : nullptr;
            std::vector<eng::GameObject*> icons;
            if (screen->RuneUpgradePanel) icons = screen->RuneUpgradePanel->GetMaterialItemObjects();
            // Looks up the screen once more, as it may have closed during the level-up display.
            auto finish = [self, result, roleId, fightBefore, before] {
                RuneUIPanel* panel = self.Get();
                if (!panel) return;
                panel->RefreshUI();
                // Clears the old picks and returns to Normal, after which PrepareAddExp opens the
                // mode again with the upgraded rune. In the reverse order the cancel would close
                // the mode just opened.
                panel->CancelOperation();
                panel->PrepareAddExp(result->RuneItemData);
                OpenScreen(RuneInfoScreen, {.item = result->RuneItemData, .roleGenre = roleId, .compare = before});
                ShowFightChange(roleId, fightBefore);
            };
            ClientServices::Current().Get<EquipmentScreens>().ShowLevelUp(shown, icons, finish);
        });
}

void RuneUIPanel::SendSale() {
    AccountManager* account = Account();
    // The picks are checked again, because they may have been cleared while the question was open.
    if (!account || !account->ItemManager || _OperationSelectItems->empty()) return;
    std::map<std::string, int> sale;
    for (const auto& [item, count] : *_OperationSelectItems)
        if (item) sale[item->UID()] = 1;
    account->ItemManager->SellItem(sale, [self = Self()](std::shared_ptr<ItemSellResult> result) {
        RuneUIPanel* screen = self.Get();
        if (!screen || !result) return;
        FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_GetMoney", result->GetMoney), true);
        screen->RefreshUI();
        // Empties the picks, so that sold runes are not priced or sent a second time.
        screen->CancelOperation();
        screen->PlayDestorySound();
    });
}

void RuneUIPanel::CancelOperation() {
    // The nested call returns here and leaves the work to the outer one, which is still running.
    if (cancelling_) return;
    cancelling_ = true;
    CancelAllSelect();
    ShowOperationObjects(NormalObjects);
    // Cleared in place rather than replaced, so whoever shares this map sees it empty too.
    _OperationSelectItems->clear();
    // Must precede ShwoRuneItems: in the AddExp mode the rebuilt list would again be led by exp
    // items and its icons would keep the material handlers.
    _NowOperationMode = eOperationMode::Normal;
    levelRuneUid_.clear();
    SetShown(_RuneInfoUI_Right, false);
    SetShown(_RuneInfoUI_Left, false);
    SetShown(RuneUpgradePanel, false);
    ShwoRuneItems();
    // Released only after the list is rebuilt, so the guard covers all steps above.
    cancelling_ = false;
}

// ---- automatic equip and bulk sale ----

void RuneUIPanel::OnAutoEquip() {
    AccountManager* account = Account();
    const AccountData* data = Data();
    if (!account || !account->RuneManager || !data) return;
    const RuneEquipRequest request = rune_screen::AutoEquipPlan(data->Items, _NowRoleID);
    // An empty plan means that nothing would change, so no request is sent.
    if (request.EquipRuneList.empty() && request.UnEquipRuneList.empty()) return;
    // As with the level-up, the role and its fight value are fixed before the request, whichever
    // role is shown when it ends.
    const std::string roleId = _NowRoleID;
    const int fightBefore = FightOf(roleId);
    account->RuneManager->SaveRuneEquip(request, [self = Self(), roleId, fightBefore](bool ok) {
        RuneUIPanel* screen = self.Get();
        // A failed save leaves the page as it is.
        if (!screen || !ok) return;
        screen->RefreshUI();
        if (CanvasControl::Instance()) OpenScreen(RoleRefreshScreen, {.runeRemind = true});
        ShowFightChange(roleId, fightBefore);
    });
}

void RuneUIPanel::OnAutoSell() {
    // The bulk sale has its own panel, so the mode and picks of this page are not touched; it only
    // gets RefreshUI as its callback.
    RuneSellPanel::ShowPanel(Bind(&RuneUIPanel::RefreshUI));
}

} // namespace Game
