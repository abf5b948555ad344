/*
 * Polls the opening animation and the input on each update and hands the scene change to the
 * current NewcomerStage service, whose default only logs a warning.
 */
#include "core/OpeningControl.h"

#include "core/ClientServices.h"
#include "core/NewcomerStage.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace Game {

void OpeningControl::Update() {
    bool ended = false;
    // Without an animator, ended stays false and only a touch or the button leaves the scene.
    if (eng::Animator* animator = Animator.Get())
        ended = animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= EndFraction;
    const auto& input = eng::Input::Get();
    if (ended || input.touchCount() > 0 || input.GetMouseButton(0)) ChangScene();
}

// The client's NewcomerStage loads the newcomer stage.
void OpeningControl::ChangScene() {
    ClientServices::Current().Get<NewcomerStage>().Load();
}

void NewcomerStage::Default::Load() {
    eng::log::Warning("opening: no scene controller installed; the newcomer stage is not loaded");
}

ENG_RECORD_DEFINE(OpeningControl, ENG_FIELD(Animator))

} // namespace Game
