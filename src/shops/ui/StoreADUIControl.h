#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "shops/data/Screens.h"

namespace Game {

// The daily advert popup, outside the lobby's history. Closed with its not-today toggle on, it stores the game
// clock's day of the month under NotTodayKey, and the lobby leaves it shut for the rest of that day. The least form
// the lobby opens; its adverts land with the gift store.
class StoreADUIControl final : public Panel<StoreADUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/StoreADUIControl";
    static constexpr const char* NotTodayKey = StoreADNotTodayKey;

#define GC_STORE_ADUI_CONTROL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Toggle>, NotTodayToggle)                                                                       \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_STORE_ADUI_CONTROL_FIELDS)

    // Opens the popup.
    static void ShowPanel();
    // Stores today's day of the month when the not-today toggle is on, then hides.
    void OnClose();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(StoreADUIControl)
ENG_REGISTER_COMPONENT(StoreADUIControl)

} // namespace Game
