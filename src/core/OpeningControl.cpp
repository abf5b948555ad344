#include "core/OpeningControl.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace Game {

void OpeningControl::Update() {
    bool ended = false;
    if (eng::Animator* animator = Animator.Get())
        ended = animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= EndFraction;
    const auto& input = eng::Input::Get();
    if (ended || input.touchCount() > 0 || input.GetMouseButton(0)) ChangScene();
}

void OpeningControl::ChangScene() {
    if (LoadNewcomerStage)
        LoadNewcomerStage();
    else
        eng::log::Warning("opening: no scene controller installed; the newcomer stage is not loaded");
}

} // namespace Game
