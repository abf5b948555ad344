#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemData;

// Sells many free, unlocked runes at once, chosen by slot toggles and quality toggles (a rune is selected only
// when the toggles of both its slot and its quality are on). Every show starts with all toggles off; a sale sets
// the panel back to that state. Main thread only.
class RuneSellPanel final : public Panel<RuneSellPanel> {
public:
    static constexpr const char* Name = "UI/Sell/RuneSellPanel";

    // Called after a sale.
    std::function<void()> onSell;

#define GC_RUNE_SELL_PANEL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::Toggle>, Part_1, Part_2, Part_3, Part_4, Part_5, Part_6, White, Green, Blue, Purple, Gold)     \
    F(eng::Ref<eng::ui::Text>, Count, TotalMoney)                                                                      \
    F(eng::Ref<eng::ui::Button>, SellButton, CloseButton)
    ENG_DECLARE_FIELDS(GC_RUNE_SELL_PANEL_FIELDS)

    // Shows the panel on the main canvas, then sets onSell to the callback when one is given; without the canvas
    // or the panel nothing happens (logged).
    static void ShowPanel(std::function<void()> callback) {
        Open(PanelCanvas::Main, [callback = std::move(callback)](RuneSellPanel& panel) {
            if (callback) panel.onSell = callback;
        });
    }

    void OnAwake() override;
    void OnEnable() override;

    // All toggles off, the sellable runes taken anew, nothing selected.
    void Init();
    // The selection from the toggles, its count and its money.
    void RefreshUI();
    void OnToggleChange(bool /*isOn*/) {
        RefreshUI();
    }
    // Sells the selection, also an empty one.
    void OnSell();

    const std::vector<std::shared_ptr<ItemData>>& SourceItems() const {
        return _SourceItemDatas;
    }
    const std::vector<std::shared_ptr<ItemData>>& SellItems() const {
        return _SellItemDatas;
    }

private:
    std::array<eng::Ref<eng::ui::Toggle>*, 6> Parts();
    std::array<eng::Ref<eng::ui::Toggle>*, 5> Qualities();

    std::vector<std::shared_ptr<ItemData>> _SourceItemDatas;
    std::vector<std::shared_ptr<ItemData>> _SellItemDatas;
};
ENG_RECORD_DECLARE(RuneSellPanel)
ENG_REGISTER_COMPONENT(RuneSellPanel)

} // namespace Game
