#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "presentation/CameraSetting.h"

namespace Game {

// Shakes the battle camera every Period seconds of game time with its shake setting, from its creation until its
// object goes.
class TimeFunctionControl : public eng::Component {
public:
    float Period = 5;
    Battle::CameraShakeSetting CameraShakeSetting;

    std::string_view TypeName() const override { return "TimeFunctionControl"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;

private:
    eng::Routine Run();
};
ENG_RECORD_DECLARE(TimeFunctionControl)
ENG_REGISTER_COMPONENT(TimeFunctionControl)

} // namespace Game
