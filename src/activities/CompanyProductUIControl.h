#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Game {

// The cross-promotion popup, outside the lobby's history. Refused with its not-today toggle on, it stores today's
// day number under NotTodayKey. The least form the lobby opens; its product lands with the activities.
class CompanyProductUIControl final : public Panel<CompanyProductUIControl> {
public:
    static constexpr const char* Name = "UI/Activity/CompanyProduct";
    static constexpr const char* NotTodayKey = "CompanyProductDays";

#define GC_COMPANY_PRODUCT_UI_CONTROL_FIELDS(F)                                                                        \
    F(eng::Ref<eng::ui::Toggle>, NotTodayToggle)                                                                       \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_COMPANY_PRODUCT_UI_CONTROL_FIELDS)

    // Opens the popup; the callback (may be empty) gets it, or null.
    static void ShowPanel(std::function<void(CompanyProductUIControl*)> inCallback);
    // Stores today's day number when the not-today toggle is on, then hides.
    void OnClose();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(CompanyProductUIControl)
ENG_REGISTER_COMPONENT(CompanyProductUIControl)

} // namespace Game
