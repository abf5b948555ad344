/*
 * Swaps a copied profile into the camera's post-processing component on construction, after which
 * the two switches write their values straight into that copy.
 */
#include "presentation/PostProcessingControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"

namespace Battle {

PostProcessingControl::PostProcessingControl(Game::GameCameraControl* inCamera) {
    GameCameraControl.Reset(inCamera);
    if (!inCamera) return;
    PostProcessingBehaviour.Reset(inCamera->gameObject().GetComponent<eng::PostProcessingBehaviour>());
    if (!PostProcessingBehaviour) return;
    // A reference to the component's own pointer, so the copy has to be made before the assignment
    // below changes it. A component without a profile gets a default one.
    const auto& shared = PostProcessingBehaviour->profile;
    PostProcessingProfile =
        shared ? std::make_shared<eng::PostProcessingProfile>(*shared) : std::make_shared<eng::PostProcessingProfile>();
    // Component and control now share one object, so later writes reach the camera without another
    // assignment.
    PostProcessingBehaviour->profile = PostProcessingProfile;
}

// Does not put the earlier profile back; the component keeps the copy alive through its own
// pointer.
PostProcessingControl::~PostProcessingControl() = default;

void PostProcessingControl::SetBloom(bool inEnable, float inThreshold, float inValue) {
    if (!PostProcessingBehaviour || !PostProcessingProfile) return;
    PostProcessingProfile->bloom.enabled = inEnable;
    PostProcessingProfile->bloom.intensity = inValue;
    PostProcessingProfile->bloom.threshold = inThreshold;
    PostProcessingProfile->colorGrading.enabled = inEnable;
    BloomEnabled = inEnable;
    BloomThreshold = inThreshold;
    BloomIntensity = inValue;
    // The camera is taken from the stage, not from the member. Without a stage allowHDR stays as
    // it was.
    Game::BattleStageControl* stage = Game::BattleStageControl::Instance();
    Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
    if (eng::Camera* main = camera ? camera->MainCamera.Get() : nullptr) main->allowHDR = inEnable;
}

void PostProcessingControl::ChromaticAberration(bool inEnable, float inValue) {
    if (!PostProcessingBehaviour || !PostProcessingProfile) return;
    PostProcessingProfile->chromaticAberration.enabled = inEnable;
    PostProcessingProfile->chromaticAberration.intensity = inValue;
}

} // namespace Battle
