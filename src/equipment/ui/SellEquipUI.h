#pragma once

#include <functional>
#include <vector>

#include "core/ui/PanelKit.h"
#include "equipment/ui/EquipBulkSelection.h"

namespace Game {

// The bulk equipment sell panel: the account's free pieces and its class-up items, narrowed by quality toggles,
// sold in one request for money. Every showing starts with the weapon toggle on and no quality, so nothing is
// listed. Locked class-up items are never listed: every other path refuses to sell a locked item. The panel stays
// in the lobby's panel history until OnClose. Main thread only.
class SellEquipUI final : public Panel<SellEquipUI> {
public:
    static constexpr const char* Name = "UI/Sell/EquipSellPanel";

    // Called after a sale.
    std::function<void()> onSell;
    // Lets equipment pieces (of every part) through.
#define GC_SELL_EQUIP_UI_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::ui::Toggle>, WeaponToggle)                                                                         \
    /* Shown and reset; the filter does not read them. */                                                              \
    F(eng::Ref<eng::ui::Toggle>, ArmorToggle, JewelryToggle, GoldToggle, PurpleToggle, BlueToggle, GreenToggle,        \
      WhiteToggle)                                                                                                     \
    F(eng::Ref<eng::ui::Text>, TotalCountText, SellMoneyText)                                                          \
    F(eng::Ref<eng::ui::Button>, SellButton, CloseButton)
    ENG_DECLARE_FIELDS(GC_SELL_EQUIP_UI_FIELDS)
    equip_bulk::ItemList _SourceItemDatas;
    equip_bulk::ItemList _SellItemDatas;

    // Opens the panel on the main canvas and pushes it on the lobby's panel history; a given callback becomes
    // onSell. Without the canvas or the panel nothing happens (logged).
    static void ShowPanel(std::function<void()> callback);

    void OnAwake() override;
    void OnEnable() override;
    void Init();
    void RefreshUI();
    void OnToggleChange(bool /*on*/) {
        RefreshUI();
    }
    // Sells every listed item, one unit each, without asking; on a reply the opening state returns.
    void OnSell();
    // Leaves the lobby's panel history and hides the panel.
    void OnClose();
};
ENG_RECORD_DECLARE(SellEquipUI)
ENG_REGISTER_COMPONENT(SellEquipUI)

} // namespace Game
