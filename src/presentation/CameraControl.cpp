/*
 * Eases a follow camera behind a chosen object after the frame's updates, working out framing and
 * goal afresh each time and adding the shake last. StartShake only stores the shake's values;
 * LateUpdate hands them to StepShake. The eased position is kept apart from the transform, so one
 * frame's shake offset never becomes the starting point of the next frame's easing.
 */
#include "presentation/CameraControl.h"

#include "combat/CharacterControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "presentation/Shake.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {
eng::Ref<CameraControl>& Latest() {
    static eng::Ref<CameraControl> latest;
    return latest;
}
} // namespace

CameraControl* CameraControl::Instance() {
    return Latest().Get();
}

void CameraControl::Start() {
    Latest().Reset(this);
}

void CameraControl::OnDestroy() {
    // An older instance destroyed after a newer one has started must leave the newer one
    // registered.
    if (Latest().Get() == this) Latest().Reset();
}

void CameraControl::StartShake(eng::Vector3 inShakeVector, float inShakeFrequency, float inShakePeriod) {
    shakeVector_ = inShakeVector;
    shakeFrequency_ = inShakeFrequency;
    shakePeriod_ = inShakePeriod;
    shakeRemaining_ = inShakePeriod;
}

void CameraControl::LateUpdate() {
    BattleStageControl* stage = BattleStageControl::Instance();
    const Game::CharacterControl* player = stage ? stage->MainPlayerControl.Get() : nullptr;
    eng::GameObject* followed = CameraFocusGameObject.Get();
    if (!player || !followed) return;
    const float dt = eng::Time::deltaTime();
    // x runs from 0 with the player at the world origin to 1 at 15 units or more, and the framing
    // fields are overwritten from it: at 7.5 units x is 0.5, so the distance becomes -16.5 and the
    // vertical offset 0.
    const float x = eng::Mathf::Clamp01(player->transform().position().Magnitude() / 15);
    IsFocusCameraDistance = eng::Mathf::Lerp(-25, -8, x);
    IsFocusCameraHeight = 3;
    IsFocusCenterOffset.y = eng::Mathf::Lerp(0.55f, -0.55f, x);

    eng::Transform& follow = followed->transform();
    eng::Vector3 centre;
    eng::Vector3 goal;
    if (FocusBoss && IsFocusBoss) {
        eng::Vector3 boss = FocusBoss->transform().position();
        boss.y = 0;
        // This turns the followed object itself, so the right, up and forward axes read below
        // already belong to the boss-facing pose.
        follow.LookAt(boss);
        centre = {follow.right().x * IsFocusCenterOffset.x, follow.up().y * IsFocusCenterOffset.y, 0};
        goal = follow.position() + follow.forward() * IsFocusCameraDistance + eng::Vector3{0, IsFocusCameraHeight, 0} +
               centre;
    } else {
        centre = NotFocusCenterOffset;
        goal = follow.position() + NotFocusCameraOffset + centre;
    }
    const float t = dt * CameraFollowSpeed;
    CameraPositionNoShake = eng::Vector3::Lerp(CameraPositionNoShake, goal, t);
    const eng::Vector3 look = follow.position() + centre + eng::Vector3{0, LookAtPlayerHeight, 0} - goal;
    // A zero vector gives no direction to look along, so the rotation is kept.
    if (look.SqrMagnitude() > 0)
        transform().SetRotation(eng::Quaternion::Lerp(transform().rotation(), eng::Quaternion::LookRotation(look), t));
    transform().SetPosition(CameraPositionNoShake +
                            StepShake(shakeVector_, shakeFrequency_, shakePeriod_, shakeRemaining_, dt));
}

ENG_RECORD_DEFINE(CameraControl, ENG_FIELD(CameraFocusGameObject), ENG_FIELD(FocusBoss), ENG_FIELD(IsFocusBoss),
                  ENG_FIELD(IsFocusCameraDistance), ENG_FIELD(IsFocusCameraHeight), ENG_FIELD(IsFocusCenterOffset),
                  ENG_FIELD(NotFocusCameraOffset), ENG_FIELD(NotFocusCenterOffset), ENG_FIELD(CameraFollowSpeed),
                  ENG_FIELD(LookAtPlayerHeight), ENG_FIELD(ShakeVector), ENG_FIELD(ShakeFrequency),
                  ENG_FIELD(ShakeTime), ENG_FIELD(IsTranslucentObject), ENG_FIELD(DistanceFix), ENG_FIELD(HeightFix))

} // namespace Game
