/*
 * Turns key presses into an amount to sell. InputNumber holds the typed text and ItemCount its
 * value, and every handler that changes one also sets the other and the label. ItemCount stays
 * between 0 and the owned count as read at the last key press.
 */
#include "items/ui/SellAmountItemPanel.h"

#include <charconv>

#include "engine/ui/Listen.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"

namespace Game {

void SellAmountItemPanel::OnAwake() {
    using eng::ui::Listen;
    for (std::size_t digit = 0; digit < NumberButtons.size() && digit < 10; ++digit) {
        Listen(NumberButtons[digit], *this, &SellAmountItemPanel::OnClickNumber, static_cast<int>(digit));
    }
    Listen(ClearButton, *this, &SellAmountItemPanel::OnClear);
    Listen(MaxButton, *this, &SellAmountItemPanel::OnCountMax);
}

void SellAmountItemPanel::OnEnable() {
    OnClear();
}

int SellAmountItemPanel::OwnedCount() const {
    const ItemIconControl* icon = MainIcon.Get();
    return icon && icon->ItemData() ? icon->ItemData()->Count : 0;
}

void SellAmountItemPanel::OnClear() {
    InputNumber.clear();
    if (NumberText) NumberText->text.clear();
    ItemCount = 0;
}

void SellAmountItemPanel::OnClickNumber(int digit) {
    if (digit < 0 || digit > 9) return;
    InputNumber.push_back(static_cast<char>('0' + digit));
    // A number above the count is cut back at once, so the value stays small; leading zeros are kept as typed.
    long long typed = 0;
    const auto read = std::from_chars(InputNumber.data(), InputNumber.data() + InputNumber.size(), typed);
    // With 25 owned, typing 2 gives 2, and then 6 makes 26, which is cut to 25. The error check is
    // needed because from_chars leaves typed at 0 when the number does not fit, which would pass
    // the comparison.
    if (read.ec != std::errc() || typed > OwnedCount()) {
        OnCountMax();
        return;
    }
    if (NumberText) NumberText->text = InputNumber;
    ItemCount = static_cast<int>(typed);
}

void SellAmountItemPanel::OnCountMax() {
    const int count = OwnedCount();
    InputNumber = std::to_string(count);
    if (NumberText) NumberText->text = InputNumber;
    ItemCount = count;
}

ENG_RECORD_DEFINE(SellAmountItemPanel, ENG_FIELD(NumberText), ENG_LISTED_FIELDS(GC_SELL_AMOUNT_ITEM_PANEL_FIELDS))

} // namespace Game
