#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CameraSetting;
class CharacterControl;
class PostProcessingControl;

// The battle camera on the main camera. So far: the post-processing switches of the local settings, the camera
// distance (a CameraSetting), a heading taken from the main character, placing itself behind the main character
// every frame, the focus target and the shake; easing, target choice and camera animations land with battle
// presentation.
class GameCameraControl : public eng::Component {
public:
    GameCameraControl();
    ~GameCameraControl() override;

    // The player's camera value (0 near, 1 far) of the last initial setting applied by the battle stage.
    float PresetFraction = 0;
    // The distance in use; none before the first setting.
    std::shared_ptr<Game::CameraSetting> NowCameraSetting;
    // The heading (yaw in degrees) the camera looks along.
    float Heading = 0;

    // Created on first use and kept by the camera.
    Game::PostProcessingControl& PostProcessingControl();

    // The fighter the camera focuses on, or none.
    Game::CharacterControl* FocusTarget() const { return focusTarget_.Get(); }
    void SetFocusTarget(Game::CharacterControl* target);
    // The battle camera's focus target; none without a battle camera.
    static Game::CharacterControl* GetNowSelect();

    // Takes the distance; none is ignored.
    void SetInitCameraSetting(std::shared_ptr<Game::CameraSetting> setting);
    // Turns the heading to the main character's.
    void SetForward();
    // Puts the camera behind the main character at once.
    void DirectSetPosition();
    // Shakes the camera by `shake` at `frequency` (radians per second) for `period` seconds of game time.
    void StartShake(eng::Vector3 shake, float frequency, float period);
    bool IsShaking() const;

    std::string_view TypeName() const override { return "GameCameraControl"; }
    void LateUpdate() override;

private:
    // Behind the stage's current player, at the distance in use, plus the shake; nothing without either.
    void Place();

    std::unique_ptr<Game::PostProcessingControl> postProcessing_;
    eng::Ref<Game::CharacterControl> focusTarget_;
    eng::Vector3 shake_{};
    float shakeFrequency_ = 0;
    float shakePeriod_ = 0;
    double shakeStart_ = -1;
};
ENG_RECORD(GameCameraControl, ENG_FIELD(PresetFraction))
ENG_REGISTER_COMPONENT(GameCameraControl)

} // namespace Game
