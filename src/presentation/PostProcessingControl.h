#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace eng {
class PostProcessingBehaviour;
struct PostProcessingProfile;
} // namespace eng

namespace Game {
class GameCameraControl;
}

namespace Battle {

// The battle camera's screen-effect switches: bloom with its colour grading, and chromatic aberration. Works on a
// private copy of the camera's profile, so the shared profile asset is never changed. Without a post-processing
// component on the camera's object every switch does nothing.
class PostProcessingControl {
public:
    explicit PostProcessingControl(Game::GameCameraControl* inCamera);
    ~PostProcessingControl();

    // Bloom on or off with its threshold and intensity, colour grading with it; with a battle camera, the main
    // camera's high dynamic range follows the same switch.
    void SetBloom(bool inEnable, float inThreshold, float inValue);
    void ChromaticAberration(bool inEnable, float inValue);

    eng::Ref<Game::GameCameraControl> GameCameraControl;
    eng::Ref<eng::PostProcessingBehaviour> PostProcessingBehaviour;
    std::shared_ptr<eng::PostProcessingProfile> PostProcessingProfile;

    // The values last applied to the profile.
    bool BloomEnabled = false;
    float BloomThreshold = 0;
    float BloomIntensity = 0;
};

} // namespace Battle

namespace Game {
using Battle::PostProcessingControl;
}
