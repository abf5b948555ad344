/*
 * Places the camera from its target's current position every frame, while only the angles are
 * eased.
 */
#include "challenges/AIPVPCamera.h"

#include "core/MiscSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

void AIPVPCamera::LateUpdate() {
    eng::Transform* target = Target.Get();
    BattleStageControl* stage = Battle.Get();
    if (!target || !stage) return;
    // At 60 frames a second the factor is 3/60 = 0.05, so each frame closes a twentieth of the
    // remaining angle.
    NowRotation = eng::Vector3::Lerp(NowRotation, Rotation, eng::Time::deltaTime() * EaseRate);
    const CameraDistance& setting = MiscSetting::Instance().AIPVPCameraSetting;
    const eng::Vector3 focus = target->position();
    transform().SetPosition(focus - (eng::Quaternion::Euler(NowRotation) * eng::Vector3::forward) * setting.Length +
                            eng::Vector3{0, setting.Height, 0});
    // Aimed after the move, since the direction depends on where the camera now stands.
    transform().LookAt(focus + eng::Vector3{0, setting.TargetOffset, 0});
    if (GameCameraControl* camera = stage->GameCameraControl.Get()) camera->PrcoessShake();
}

} // namespace Game
