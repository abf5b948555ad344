#include "presentation/GameCameraControl.h"

#include <cmath>

#include "combat/CharacterControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "presentation/CameraSetting.h"
#include "presentation/PostProcessingControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

GameCameraControl::GameCameraControl() = default;
GameCameraControl::~GameCameraControl() = default;

PostProcessingControl& GameCameraControl::PostProcessingControl() {
    if (!postProcessing_) postProcessing_ = std::make_unique<Game::PostProcessingControl>();
    return *postProcessing_;
}

void GameCameraControl::SetFocusTarget(Game::CharacterControl* target) {
    focusTarget_.Reset(target);
}

Game::CharacterControl* GameCameraControl::GetNowSelect() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
    return camera ? camera->FocusTarget() : nullptr;
}

void GameCameraControl::SetInitCameraSetting(std::shared_ptr<Game::CameraSetting> setting) {
    if (setting) NowCameraSetting = std::move(setting);
}

void GameCameraControl::SetForward() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (Game::CharacterControl* player = stage ? stage->MainPlayerControl.Get() : nullptr)
        Heading = player->transform().eulerAngles().y;
}

void GameCameraControl::DirectSetPosition() {
    Place();
}

void GameCameraControl::StartShake(eng::Vector3 shake, float frequency, float period) {
    shake_ = shake;
    shakeFrequency_ = frequency;
    shakePeriod_ = period;
    shakeStart_ = eng::Time::time();
}

bool GameCameraControl::IsShaking() const {
    return shakeStart_ >= 0 && eng::Time::time() - shakeStart_ < shakePeriod_;
}

void GameCameraControl::Place() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::CharacterControl* player = stage ? stage->NowPlayerControl() : nullptr;
    const Game::CameraSetting* setting = NowCameraSetting.get();
    if (!player || !setting || setting->Length < 0) return;
    const eng::Vector3 target =
        player->transform().position() + eng::Vector3{0, std::max(0.0f, setting->TargetOffset), 0};
    const eng::Quaternion heading = eng::Quaternion::Euler(0, Heading, 0);
    eng::Vector3 position =
        player->transform().position() + heading * eng::Vector3{0, setting->Height, -setting->Length};
    if (IsShaking()) {
        const float elapsed = static_cast<float>(eng::Time::time() - shakeStart_);
        const float fade = shakePeriod_ > 0 ? 1.0f - elapsed / shakePeriod_ : 0.0f;
        position = position + shake_ * (std::sin(shakeFrequency_ * elapsed) * fade);
    }
    transform().SetPosition(position);
    const eng::Vector3 look = target - position;
    if (look.SqrMagnitude() > 0) transform().SetRotation(eng::Quaternion::LookRotation(look));
}

void GameCameraControl::LateUpdate() {
    Place();
}

} // namespace Game
