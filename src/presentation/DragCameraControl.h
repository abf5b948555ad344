#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Game {

// A drag area of the battle display. While the battle runs, a drag turns the camera's wanted yaw by 0.2 degrees
// per pixel across (dropping its focus target); while auto-fight runs with a focus target, a drag instead makes the
// living controlled fighter dash (its charge skill) along the drag, as seen from the camera.
class DragCameraControl : public eng::Component, public eng::ui::IDragHandler {
public:
    // Degrees of yaw per pixel of horizontal drag.
    static constexpr float DegreesPerPixel = 0.2f;

    // The pointer's movement since the last event, in screen pixels.
    void OnDrag(eng::ui::PointerEventData& data) override;

    std::string_view TypeName() const override { return "DragCameraControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(DragCameraControl)

} // namespace Game
