#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class GameCameraControl;

// The root of a camera-sequence template: while it lives it drives the battle camera from an animated point, the
// battle camera and the player's input are off, the heads-up display gives way to the skip panel and the helpers
// stand still. It ends when its animator's current state passes 97 % (never by itself with IsUnlimite) or when
// the player skips; both ends restore the same state. A sequence without an animator ends after Duration seconds.
class CameraAnimatorControl : public eng::Component {
public:
    eng::Ref<eng::Animator> Animator;
    eng::Ref<eng::GameObject> CameraTransform;
    bool IsSmooth = true;
    float SmoothSpeed = 10;
    bool IsFadOut = false;
    bool CanByCancel = true;
    bool IsHideControl = true;
    bool IsUnlimite = false;
    // Seconds of game time a sequence without an animator plays.
    float Duration = 3;
    eng::Ref<Game::GameCameraControl> _Camera;

    // Ends the sequence: the camera, input, display and helpers are back and the sequence object goes.
    void Cancel();

    // Animation events.
    void AllSetTrigger(const std::string& inTrigger);
    void OnTrigger(const std::string& inTriggerName);
    void OnShowBossName();

    std::string_view TypeName() const override { return "CameraAnimatorControl"; }
    void Start() override;
    void Update() override;
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;

private:
    double startTime_ = 0;
    bool cancelled_ = false;
};
ENG_RECORD_DECLARE(CameraAnimatorControl)
ENG_REGISTER_COMPONENT(CameraAnimatorControl)

} // namespace Game
