#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// An opening camera animation object: it plays for Duration seconds of game time and then removes itself, or
// sooner when the player skips it (allowed while CanByCancel is set). So far without taking over the camera.
class CameraAnimatorControl : public eng::Component {
public:
    bool CanByCancel = true;
    float Duration = 3;

    // The skip button: removes the animation when it may be cancelled.
    void Skip();

    std::string_view TypeName() const override { return "CameraAnimatorControl"; }
    void Start() override;
    void Update() override;

private:
    double startTime_ = 0;
};
ENG_RECORD(CameraAnimatorControl, ENG_FIELD(CanByCancel), ENG_FIELD(Duration))
ENG_REGISTER_COMPONENT(CameraAnimatorControl)

} // namespace Game
