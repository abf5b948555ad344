/*
 * Runs the bulk sale from a snapshot of sellable items. Each enabling resets the toggles, takes
 * the snapshot into _SourceItemDatas and filters it into _SellItemDatas, and a toggle change only
 * repeats the filtering. OnSell sends the filtered list, and a result brings a fresh snapshot, so
 * Init has to run before RefreshUI.
 */
#include "equipment/ui/SellEquipUI.h"

#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "engine/core/GameObject.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/ItemSellResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

bool IsClassUpItem(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row && row->IsEquipAddClassType();
}

// A free piece, or a class-up item that is not locked (a locked item is refused on every other path).
bool IsSaleCandidate(const ItemData& item) {
    return (IsClassUpItem(item) && !item.IsLock) || equip_bulk::IsFreePiece(item);
}

} // namespace

void SellEquipUI::ShowPanel(std::function<void()> callback) {
    Open(PanelCanvas::Main, [callback = std::move(callback)](SellEquipUI& panel) {
        // An empty callback leaves an onSell set by an earlier showing in place.
        if (callback) panel.onSell = callback;
        ClientServices::Current().Get<LobbyLinks>().ShowPanel(panel.gameObject(), false);
    });
}

void SellEquipUI::OnAwake() {
    for (const auto* toggle : {&WeaponToggle, &ArmorToggle, &JewelryToggle, &GoldToggle, &PurpleToggle, &BlueToggle,
                               &GreenToggle, &WhiteToggle})
        Listen(*toggle, &SellEquipUI::OnToggleChange);
    Listen(SellButton, &SellEquipUI::OnSell);
    Listen(CloseButton, &SellEquipUI::OnClose);
}

void SellEquipUI::OnEnable() {
    Init();
    RefreshUI();
}

void SellEquipUI::Init() {
    equip_bulk::SetToggle(WeaponToggle, true);
    for (const auto* toggle :
         {&ArmorToggle, &JewelryToggle, &GoldToggle, &PurpleToggle, &BlueToggle, &GreenToggle, &WhiteToggle})
        equip_bulk::SetToggle(*toggle, false);
    // Taken anew on each Init, so items gained or sold since the last snapshot are accounted for;
    // RefreshUI itself never looks at the account's items.
    _SourceItemDatas = equip_bulk::OwnedItems(&IsSaleCandidate);
    _SellItemDatas.clear();
}

void SellEquipUI::RefreshUI() {
    const std::vector<eng::Ref<eng::ui::Toggle>> colours = {WhiteToggle, GreenToggle, BlueToggle, PurpleToggle,
                                                            GoldToggle};
    const bool pieces = WeaponToggle && WeaponToggle->isOn();
    _SellItemDatas.clear();
    long long money = 0;
    for (const auto& item : _SourceItemDatas) {
        // Class-up items pass whatever the weapon toggle says, while a piece needs the toggle on
        // and no wearer. Both kinds must then pass the colour filter.
        const bool kind = IsClassUpItem(*item) || (item->EquipData && item->EquipRoleID.empty() && pieces);
        if (!kind || !equip_bulk::ColourOn(*item, colours)) continue;
        _SellItemDatas.push_back(item);
        // Adds the price of one unit, matching the one unit per item that OnSell sends: a stack of
        // five adds its single price once.
        money += item->SoldSingleMoeny();
    }
    EngineHelper::SetTextValue(TotalCountText,
                               LocalizationText::GetFormat("UI_Equip_SellCount", _SellItemDatas.size()));
    EngineHelper::SetTextValue(SellMoneyText, std::to_string(money));
}

void SellEquipUI::OnSell() {
    AccountManager* account = ItemAccountModel::Current();
    if (!account || !account->ItemManager) return;
    // Kept from the moment of sending, since the toggles can change _SellItemDatas before the
    // result arrives and the message must give the number sent.
    const std::size_t count = _SellItemDatas.size();
    account->ItemManager->SellItem(
        equip_bulk::OneUnitEach(_SellItemDatas), [self = Self(), count](std::shared_ptr<ItemSellResult> result) {
            SellEquipUI* panel = self.Get();
            if (!panel || !result) return;
            FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_Equip_SellMsg", count, result->GetMoney),
                                           true);
            panel->Init();
            panel->RefreshUI();
            // Called on a local copy, after the panel is back in its opening state, so the
            // callback may replace onSell while it runs.
            if (auto sold = panel->onSell) sold();
        });
}

void SellEquipUI::OnClose() {
    ClientServices::Current().Get<LobbyLinks>().RemoveTop();
    Hide();
}

ENG_RECORD_DEFINE(SellEquipUI, ENG_LISTED_FIELDS(GC_SELL_EQUIP_UI_FIELDS))

} // namespace Game
