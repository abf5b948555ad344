#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The on-screen move joystick of the heads-up display. So far its presence, found by the display at its start;
// the knob, its drag and its spring back land with the player input.
class JoystickControl : public eng::Component {
public:
    std::string_view TypeName() const override { return "JoystickControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(JoystickControl)

} // namespace Game
