#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class PostProcessingControl;

// The battle camera. So far only what the local settings drive: the distance between the far and the near
// preset (0 far, 1 near) and the post-processing switches.
class GameCameraControl : public eng::Component {
public:
    GameCameraControl();
    ~GameCameraControl() override;

    // The camera's distance between the far and the near preset last applied.
    float PresetFraction = 0;

    // Created on first use and kept by the camera.
    Game::PostProcessingControl& PostProcessingControl();

    std::string_view TypeName() const override { return "GameCameraControl"; }
    bool WantsUpdate() const override { return false; }

private:
    std::unique_ptr<Game::PostProcessingControl> postProcessing_;
};
ENG_RECORD(GameCameraControl, ENG_FIELD(PresetFraction))
ENG_REGISTER_COMPONENT(GameCameraControl)

} // namespace Game
