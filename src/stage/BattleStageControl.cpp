#include "stage/BattleStageControl.h"

#include "core/CustomSetting.h"
#include "presentation/GameCameraControl.h"

namespace Game {

namespace {
eng::Ref<BattleStageControl>& Current() {
    static eng::Ref<BattleStageControl> instance;
    return instance;
}
} // namespace

BattleStageControl* BattleStageControl::Instance() {
    return Current().Get();
}

void BattleStageControl::Awake() {
    Current().Reset(this);
}

void BattleStageControl::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

void BattleStageControl::SetInitCameraSetting() {
    Game::GameCameraControl* camera = GameCameraControl.Get();
    if (!camera || IsWaveCameraSetting) return;
    // The camera distance lives in the stored settings, so any settings instance reads the current value.
    camera->PresetFraction = Game::CustomSetting().CameraValue();
}

} // namespace Game
