#pragma once

#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventHandlers.h"

namespace Game {

// A press-and-hold button. A press raises OnButtonDown, a held press raises it again every CheckTime seconds of
// engine time and the lift raises OnButtonUp. With ContinueTime above 0 a press is a timed press instead: down
// at the press, at the end of that frame and after ContinueTime, then up; the lift and repeats are ignored.
// A finger sliding off keeps the press. Enabling forgets a press; disabling cuts a timed press with no up.
class ButtonControl : public eng::Component,
                      public eng::ui::IPointerDownHandler,
                      public eng::ui::IPointerUpHandler,
                      public eng::ui::IPointerExitHandler {
public:
    float CheckTime = 0.1f;
    float ContinueTime = 0;
    eng::Event<> OnButtonDown;
    eng::Event<> OnButtonUp;
    bool IsButtonDown = false;
    double timePressStarted = 0;

    std::string_view TypeName() const override { return "ButtonControl"; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(eng::ui::PointerEventData& data) override;
    void OnPointerUp(eng::ui::PointerEventData& data) override;
    void OnPointerExit(eng::ui::PointerEventData& data) override;

private:
    eng::Routine TimedPress();
};
ENG_RECORD_DECLARE(ButtonControl)
ENG_REGISTER_COMPONENT(ButtonControl)

} // namespace Game
