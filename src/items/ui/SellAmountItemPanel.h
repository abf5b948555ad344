#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "items/ItemIconControl.h"

namespace Game {

// The amount keypad of the plain item view: digits typed build the number to sell, never above the owned count
// of the icon's item. Cleared each time it is shown. Its sell button belongs to the view that owns it.
class SellAmountItemPanel final : public Panel<SellAmountItemPanel> {
public:
    std::string InputNumber;
    eng::Ref<eng::ui::Text> NumberText;
    int ItemCount = 0;
    // The icon whose item is being sold (the view's main icon).
#define GC_SELL_AMOUNT_ITEM_PANEL_FIELDS(F)                                                                            \
    F(eng::Ref<ItemIconControl>, MainIcon)                                                                             \
    /* Digit keys, the entry at index d typing d; then the clear, max and sell keys. */                                \
    F(std::vector<eng::Ref<eng::ui::Button>>, NumberButtons)                                                           \
    F(eng::Ref<eng::ui::Button>, ClearButton, MaxButton, SellButton)
    ENG_DECLARE_FIELDS(GC_SELL_AMOUNT_ITEM_PANEL_FIELDS)

    void OnAwake() override;
    void OnEnable() override;

    void OnClear();
    // Appends the digit; a number above the owned count becomes the owned count.
    void OnClickNumber(int digit);
    void OnCountMax();

private:
    int OwnedCount() const;
};
ENG_RECORD_DECLARE(SellAmountItemPanel)
ENG_REGISTER_COMPONENT(SellAmountItemPanel)

} // namespace Game
