/*
 * Collects the account's sellable runes, filters them by the toggles and sells the result. Init
 * takes the source list from the account, RefreshUI derives the selection, count and money from
 * it, and OnSell sends that selection. After a successful sale Init and RefreshUI run again, so
 * the lists no longer hold what was sold.
 */
#include "runes/ui/RuneSellPanel.h"

#include <map>
#include <string>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/ItemSellResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

bool IsOn(const eng::Ref<eng::ui::Toggle>& toggle) {
    return toggle && toggle->isOn();
}

} // namespace

std::array<eng::Ref<eng::ui::Toggle>*, 6> RuneSellPanel::Parts() {
    // The order matters: RefreshUI finds a slot's toggle at EQUIP_PART - 1.
    return {&Part_1, &Part_2, &Part_3, &Part_4, &Part_5, &Part_6};
}

std::array<eng::Ref<eng::ui::Toggle>*, 5> RuneSellPanel::Qualities() {
    // The order matters here too: the row's Color, 0 to 4, is used directly as the index, so 3
    // reads Purple.
    return {&White, &Green, &Blue, &Purple, &Gold};
}

void RuneSellPanel::OnAwake() {
    for (auto* toggle : Parts())
        Listen(*toggle, &RuneSellPanel::OnToggleChange);
    for (auto* toggle : Qualities())
        Listen(*toggle, &RuneSellPanel::OnToggleChange);
    Listen(SellButton, &RuneSellPanel::OnSell);
    Listen(CloseButton, &RuneSellPanel::Hide);
}

void RuneSellPanel::OnEnable() {
    Init();
    RefreshUI();
}

void RuneSellPanel::Init() {
    // Resetting without notification keeps OnToggleChange from running for each toggle; the
    // callers run RefreshUI once afterwards.
    for (auto* toggle : Parts())
        if (*toggle) (*toggle)->SetIsOnWithoutNotify(false);
    for (auto* toggle : Qualities())
        if (*toggle) (*toggle)->SetIsOnWithoutNotify(false);
    _SourceItemDatas.clear();
    _SellItemDatas.clear();
    AccountManager* account = ItemAccountModel::Current();
    const AccountData* data = account ? account->AccountData.get() : nullptr;
    if (!data) return;
    for (const auto& item : data->Items) {
        const auto row = item && item->RuneData ? item->ItemStaticData() : nullptr;
        if (row && row->IsRune() && item->EquipRoleID.empty() && !item->IsLock) _SourceItemDatas.push_back(item);
    }
}

void RuneSellPanel::RefreshUI() {
    _SellItemDatas.clear();
    const auto parts = Parts();
    const auto qualities = Qualities();
    int money = 0;
    for (const auto& item : _SourceItemDatas) {
        const auto row = item->ItemStaticData();
        if (!row) continue;
        // The range checks come before the array access, so a row with an unexpected slot or
        // colour is left out. Slot 3 reads parts[2], the Part_3 toggle.
        const bool partOn = row->EQUIP_PART >= 1 && row->EQUIP_PART <= 6 && IsOn(*parts[row->EQUIP_PART - 1]);
        const bool qualityOn = row->Color >= 0 && row->Color <= 4 && IsOn(*qualities[row->Color]);
        if (!partOn || !qualityOn) continue;
        _SellItemDatas.push_back(item);
        money += item->SoldSingleMoeny();
    }
    if (Count) Count->text = LocalizationText::GetFormat("UI_Equip_SellCount", static_cast<int>(_SellItemDatas.size()));
    if (TotalMoney) TotalMoney->text = std::to_string(money);
}

void RuneSellPanel::OnSell() {
    AccountManager* account = ItemAccountModel::Current();
    if (!account || !account->ItemManager) return;
    std::map<std::string, int> sale;
    for (const auto& item : _SellItemDatas)
        sale[item->UID()] = 1;
    // Counted before the request, because the callback's Init empties the selection before a later
    // read could use it.
    const int sold = static_cast<int>(sale.size());
    account->ItemManager->SellItem(sale, [self = Self(), sold](std::shared_ptr<ItemSellResult> result) {
        RuneSellPanel* panel = self.Get();
        // The panel may be gone when the answer comes, and a null result leaves the toggles and
        // selection unchanged.
        if (!panel || !result) return;
        FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_Rune_SellMsg", sold, result->GetMoney), true);
        panel->Init();
        panel->RefreshUI();
        if (auto done = panel->onSell) done();
    });
}

ENG_RECORD_DEFINE(RuneSellPanel, ENG_LISTED_FIELDS(GC_RUNE_SELL_PANEL_FIELDS))

} // namespace Game
