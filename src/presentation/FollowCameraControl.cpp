/*
 * Eases a stored rotation toward the main player's each LateUpdate and derives the camera's place
 * and view from it, so turning lags while the position follows at once. Without a stage or main
 * player the camera stays put.
 */
#include "presentation/FollowCameraControl.h"

#include "combat/CharacterControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "stage/BattleStageControl.h"

namespace Game {

void FollowCameraControl::LateUpdate() {
    BattleStageControl* stage = BattleStageControl::Instance();
    const Game::CharacterControl* player = stage ? stage->MainPlayerControl.Get() : nullptr;
    if (!player) return;
    TargetQuaternion = player->transform().rotation();
    NowQuaternion = eng::Quaternion::Lerp(NowQuaternion, TargetQuaternion, eng::Time::deltaTime() * RSpeed);
    const eng::Vector3 anchor = player->transform().position() + eng::Vector3{0, TargetOffset, 0};
    // With the defaults and a level rotation this is 15 behind and 2 + 3 = 5 above the player.
    const eng::Vector3 position =
        anchor - (NowQuaternion * eng::Vector3::forward) * Length + eng::Vector3{0, Height, 0};
    transform().SetPosition(position);
    // The look point is twice TargetOffset above the player.
    const eng::Vector3 look = anchor + eng::Vector3{0, TargetOffset, 0} - position;
    if (look.SqrMagnitude() > 0) transform().SetRotation(eng::Quaternion::LookRotation(look));
}

ENG_RECORD_DEFINE(FollowCameraControl, ENG_FIELD(Length), ENG_FIELD(Height), ENG_FIELD(TargetOffset), ENG_FIELD(RSpeed))

} // namespace Game
