/*
 * Runs the bulk break panel: each showing takes a snapshot of the account's free pieces, and the
 * toggles then filter that snapshot into the list to break. Init resets the state and RefreshUI
 * derives the list and the count text from it, so Init is followed by RefreshUI both on showing
 * and after a successful break.
 */
#include "equipment/ui/BreakEquipUI.h"

#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/core/GameObject.h"
#include "equipment/data/EquipData.h"
#include "items/ItemExchangeManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"

namespace Game {

void BreakEquipUI::ShowPanel(std::function<void()> callback) {
    Open(PanelCanvas::Main, [callback = std::move(callback)](BreakEquipUI& panel) {
        // Without a callback, an onSell already set on the panel stays in place.
        if (callback) panel.onSell = callback;
    });
}

void BreakEquipUI::OnAwake() {
    for (const auto* toggle : {&WeaponToggle, &ClothesToggle, &HandToggle, &ShoesToggle, &GoldToggle, &PurpleToggle,
                               &BlueToggle, &GreenToggle})
        Listen(*toggle, &BreakEquipUI::OnToggleChange);
    Listen(BreakButton, &BreakEquipUI::OnBreak);
}

void BreakEquipUI::OnEnable() {
    Init();
    RefreshUI();
}

void BreakEquipUI::Init() {
    for (const auto* toggle : {&WeaponToggle, &ClothesToggle, &HandToggle, &ShoesToggle, &GoldToggle, &PurpleToggle,
                               &BlueToggle, &GreenToggle})
        equip_bulk::SetToggle(*toggle, false);
    _SourceItemDatas = equip_bulk::OwnedItems(&equip_bulk::IsFreePiece);
    _BreakItemDatas.clear();
}

// Rebuilds the break list from the snapshot without asking the account again. The position in
// `colours` is the colour number, from 1 for green to 4 for gold, so the order of the entries
// matters.
void BreakEquipUI::RefreshUI() {
    // Colour 0 has no toggle and never passes.
    const std::vector<eng::Ref<eng::ui::Toggle>> colours = {{}, GreenToggle, BlueToggle, PurpleToggle, GoldToggle};
    _BreakItemDatas.clear();
    for (const auto& item : _SourceItemDatas)
        if (!item->GetBreakItem().empty() && !item->EquipData->HasAnyGem() && equip_bulk::ColourOn(*item, colours))
            _BreakItemDatas.push_back(item);
    EngineHelper::SetTextValue(TotalCountText,
                               LocalizationText::GetFormat("UI_Equip_SellCount", _BreakItemDatas.size()));
}

void BreakEquipUI::OnBreak() {
    AccountManager* account = ItemAccountModel::Current();
    if (!account || !account->ItemExchangeManager) return;
    const auto map = equip_bulk::OneUnitEach(_BreakItemDatas);
    // Taken before the request, because the reply handler needs the number for its message and
    // Init empties the list.
    const std::size_t count = map.size();
    account->ItemExchangeManager->BreakAllItem(
        map, [self = Self(), count](std::shared_ptr<ItemExchangeManager::ItemList> got) {
            // The panel may be gone when the reply arrives. Without a result the lists and toggles
            // stay as they are.
            BreakEquipUI* panel = self.Get();
            if (!panel || !got) return;
            FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_Equip_BreakMsg", count), true);
            panel->Init();
            panel->RefreshUI();
            // Called through a copy, so the callback may replace onSell or destroy the panel while
            // it runs.
            if (auto broken = panel->onSell) broken();
        });
}

ENG_RECORD_DEFINE(BreakEquipUI, ENG_LISTED_FIELDS(GC_BREAK_EQUIP_UI_FIELDS))

} // namespace Game
