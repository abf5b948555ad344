#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

// The summon-ticket purchase popup on the top canvas; its offers are product cells in the template.
class BuySummonTicketPopupUIControl final : public Panel<BuySummonTicketPopupUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/BuySummonTicketPopupUIControl";

#define GC_BUY_SUMMON_TICKET_POPUP_FIELDS(F) F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_BUY_SUMMON_TICKET_POPUP_FIELDS)

    // Opens the popup on the top canvas, active.
    static void ShowPanel() {
        Open(PanelCanvas::Top, [](BuySummonTicketPopupUIControl& panel) { panel.gameObject().SetActive(true); });
    }

protected:
    void OnAwake() override {
        Listen(CloseButton, &BuySummonTicketPopupUIControl::Hide);
    }
};
ENG_RECORD_DECLARE(BuySummonTicketPopupUIControl)
ENG_REGISTER_COMPONENT(BuySummonTicketPopupUIControl)

} // namespace Game
