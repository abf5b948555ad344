#pragma once

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventHandlers.h"

namespace Game {

// A press-and-hold button: pointer down reports a press, and the first pointer up or pointer exit after it
// reports the release. A release is reported only while pressed, so a press that ends with the finger leaving
// and then lifting reports one release, and a finger merely passing over reports none. Disabling the object
// clears the press without an event.
class NewButtonControl final : public eng::Component,
                               public eng::ui::IPointerDownHandler,
                               public eng::ui::IPointerUpHandler,
                               public eng::ui::IPointerExitHandler {
public:
    eng::Event<> OnButtonDown;
    eng::Event<> OnButtonUp;
    std::function<void(bool)> OnPressChange;
    bool IsPress = false;

    std::string_view TypeName() const override { return "NewButtonControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;

    void OnPointerDown(eng::ui::PointerEventData& data) override;
    void OnPointerUp(eng::ui::PointerEventData& data) override;
    void OnPointerExit(eng::ui::PointerEventData& data) override;

private:
    void Release();
};
ENG_REGISTER_COMPONENT(NewButtonControl)

} // namespace Game
