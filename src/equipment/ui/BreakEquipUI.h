#pragma once

#include <functional>

#include "core/ui/PanelKit.h"
#include "equipment/ui/EquipBulkSelection.h"

namespace Game {

// The bulk equipment break panel: the account's free pieces that have a break item and hold no gem, narrowed by
// quality toggles (all off on each showing), broken in one request. Main thread only.
class BreakEquipUI final : public Panel<BreakEquipUI> {
public:
    static constexpr const char* Name = "UI/Sell/EquipBreakPanel";

    // Called after a break.
    std::function<void()> onSell;
    // Shown and reset; the filter does not read them.
#define GC_BREAK_EQUIP_UI_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::Toggle>, WeaponToggle, ClothesToggle, HandToggle, ShoesToggle, GoldToggle, PurpleToggle,       \
      BlueToggle, GreenToggle)                                                                                         \
    F(eng::Ref<eng::ui::Text>, TotalCountText)                                                                         \
    F(eng::Ref<eng::ui::Button>, BreakButton)
    ENG_DECLARE_FIELDS(GC_BREAK_EQUIP_UI_FIELDS)
    equip_bulk::ItemList _SourceItemDatas;
    equip_bulk::ItemList _BreakItemDatas;

    // Opens the panel on the main canvas; a given callback becomes onSell. Without the canvas or the panel
    // nothing happens (logged).
    static void ShowPanel(std::function<void()> callback);

    void OnAwake() override;
    void OnEnable() override;
    void Init();
    void RefreshUI();
    void OnToggleChange(bool /*on*/) {
        RefreshUI();
    }
    // Breaks every listed piece without asking; on a reply the opening state returns.
    void OnBreak();
};
ENG_RECORD_DECLARE(BreakEquipUI)
ENG_REGISTER_COMPONENT(BreakEquipUI)

} // namespace Game
