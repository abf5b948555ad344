/*
 * Repeats a camera shake at a fixed interval. Each round waits first, so with Period 5 the first
 * shake comes 5 seconds after Start; a round without a stage or camera passes without one.
 */
#include "presentation/TimeFunctionControl.h"

#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

void TimeFunctionControl::Start() {
    StartCoroutine(Run());
}

eng::Routine TimeFunctionControl::Run() {
    while (true) {
        co_yield eng::WaitSeconds{Period};
        BattleStageControl* stage = BattleStageControl::Instance();
        if (Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr)
            camera->StartShake(CameraShakeSetting.Vector, CameraShakeSetting.Frequency, CameraShakeSetting.ShakePeriod);
    }
}

ENG_RECORD_DEFINE(TimeFunctionControl, ENG_FIELD(Period), ENG_FIELD(CameraShakeSetting))

} // namespace Game
