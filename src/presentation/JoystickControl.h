#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game {

// The on-screen move joystick of the battle display. A press on its area puts the knob under the finger (at most
// `radius` from the centre) and shows the held look; dragging moves the knob, and with the smart joystick on the
// base follows the finger by the overshoot, bounded from above by `HandlerArea`; the release hides the held look
// and the knob springs back to the centre at `autoReturnSpeed`. Each of the three moments raises its event with
// the current Coordinates.
//
// Layout: the joystick's object sits in the base (`parent`), the knob (`handle`) is put under the joystick's own
// object at the start, so the knob's anchored position is its offset from the centre.
class JoystickControl : public eng::Component,
                        public eng::ui::IPointerDownHandler,
                        public eng::ui::IDragHandler,
                        public eng::ui::IPointerUpHandler {
public:
    // The base's anchored position, captured before the first frame; the base returns there at rest.
    eng::Vector2 InitParentPosition{};
    eng::Ref<eng::ui::RectTransform> parent;
    // The knob; the joystick's own rectangle when the template leaves it unset.
    eng::Ref<eng::ui::RectTransform> handle;
    // The knob's return rate per second on each axis.
    eng::Vector2 autoReturnSpeed{4, 4};
    // The knob's largest distance from the centre, in interface units.
    float radius = 40;
    // Upper bounds of the base's anchored position in smart mode (there is no lower one).
    eng::Vector2 HandlerArea{600, 450};
    // Shown while held, hidden otherwise.
    std::vector<eng::Ref<eng::GameObject>> ShowHideList;
    // Opaque while held, half transparent otherwise.
    std::vector<eng::Ref<eng::ui::Image>> AlphaList;

    eng::Event<eng::Vector2> OnStartJoystickMovement;
    eng::Event<eng::Vector2> OnJoystickMovement;
    eng::Event<eng::Vector2> OnEndJoystickMovement;

    bool _IsShow = false;
    bool _IsReturnHandle = false;

    // Zero while the joystick's object is not active in the scene; else the knob's offset divided by `radius`
    // while shorter than it (and `radius` is not 0), else the offset normalised to length 1.
    eng::Vector2 Coordinates() const;

    void OnPointerDown(eng::ui::PointerEventData& data) override;
    void OnDrag(eng::ui::PointerEventData& data) override;
    void OnPointerUp(eng::ui::PointerEventData& data) override;

    void Show();
    void Hide();

    std::string_view TypeName() const override { return "JoystickControl"; }
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    // The spring back while `_IsReturnHandle`.
    void Update() override;

private:
    // Puts the knob under the pointer, then within `radius` (dragging the base along in smart mode).
    void PlaceHandle(const eng::ui::PointerEventData& data);
};
ENG_RECORD_DECLARE(JoystickControl)
ENG_REGISTER_COMPONENT(JoystickControl)

} // namespace Game
