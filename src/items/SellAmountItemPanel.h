#pragma once

#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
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
    eng::Ref<ItemIconControl> MainIcon;
    // Digit keys, the entry at index d typing d; then the clear, max and sell keys.
    std::vector<eng::Ref<eng::ui::Button>> NumberButtons;
    eng::Ref<eng::ui::Button> ClearButton;
    eng::Ref<eng::ui::Button> MaxButton;
    eng::Ref<eng::ui::Button> SellButton;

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
