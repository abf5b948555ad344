/*
 * Two AI actions move a fighter: one paces between two points, the other puts it at a new place in
 * one step. StartAction only starts a coroutine on the control's own manager, and the work is done
 * there between yields. Pacing looks the fighter up again after its waits, since it may be gone by
 * then, and that is its one way out of the loop. Only the repositioning calls EndAction.
 */
#include "combat/FSMPatrolActions.h"

#include <cmath>
#include <memory>
#include <optional>

#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "core/CoroutineManager.h"
#include "core/MathHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "stage/BattleStageControl.h"
#include "stage/WaveControl.h"

namespace Game {

void RegisterFSMPatrolActions() {
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<PingPongWalkAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<ChangePositionAction>());
}

// ---- patrol ----

void PingPongWalkAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine PingPongWalkAction::Process(FSMAIControl& inControl) {
    co_yield std::make_shared<WaitForTime>(0.4f);
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (!self) co_return;
    const eng::Vector3 born = self->BornPosition;
    // Built from the born values rather than the current position, so the route does not drift
    // from lap to lap.
    eng::Vector3 farEnd = born + (self->BornRotation * eng::Vector3::forward) * Lenght;
    while (true) {
        if (IsRandom) {
            const float degrees = static_cast<float>(MathHelper::RandomInt(0, 359, true));
            // The angle turns the world forward axis, so BornRotation plays no part in a random
            // lap.
            farEnd = born + eng::Quaternion::AngleAxis(degrees, eng::Vector3::up) * eng::Vector3::forward * Lenght;
        }
        for (const eng::Vector3& end : {farEnd, born}) {
            auto walk = inControl.CoroutineManager.StartCoroutine(WalkToTarget(inControl, end));
            co_yield walk;
            self = inControl.OperateCharacter.Get();
            if (!self) co_return;
            // WalkToTarget returns without a closing Move, whether it arrived or stalled, so the
            // movement is zeroed here.
            self->Move(eng::Vector3::zero);
            co_yield std::make_shared<WaitForTime>(0.4f);
        }
    }
}

eng::Routine PingPongWalkAction::WalkToTarget(FSMAIControl& inControl, eng::Vector3 inPosition) const {
    // Squared to match SqrMagnitude below: a Deviation of 1.5 gives 2.25.
    const float tolerance = Deviation * Deviation;
    // Starting at 0 makes the first pass compare the whole squared distance with 0.5, so a walk
    // beginning closer than about 0.7 units ends at once, even with a smaller Deviation.
    float last = 0;
    while (true) {
        CharacterControl* self = inControl.OperateCharacter.Get();
        if (!self) co_return;
        const eng::Vector3 v = inPosition - self->transform().position();
        const float distance = v.SqrMagnitude();
        // Arrived, or the fighter stopped closing in (against a wall, say).
        if (distance < tolerance || std::abs(distance - last) < 0.5f) co_return;
        // The stall test works on squares, so the same step counts for less near the goal: going
        // from 5 to 4.9 units changes 25 to 24.01 and walks on, while 2 to 1.9 changes 4 to 3.61
        // and stops.
        last = distance;
        self->SetWalkType(EWalkType::WalkType_Forward);
        self->Rotation(eng::Quaternion::LookRotation(v), false);
        self->Move(v);
        co_yield std::make_shared<WaitForTime>(CheckPeriod);
    }
}

// ---- repositioning ----

void ChangePositionAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine ChangePositionAction::Process(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    // RandomDiff.y feeds the z axis and height stays 0. The spread is added after TransformPoint,
    // so it lies along world axes and does not turn with the wave.
    const eng::Vector3 spread{MathHelper::RandomFloat(-RandomDiff.x, RandomDiff.x), 0,
                              MathHelper::RandomFloat(-RandomDiff.y, RandomDiff.y)};
    // Stays empty when the wave, stage or player is missing; the move is then skipped but
    // EndAction is still reached.
    std::optional<eng::Vector3> destination;
    if (self) {
        switch (Type) {
        case ChangeType::GivenPosition:
            if (WaveControl* wave = self->WaveControl.Get())
                destination = wave->transform().TransformPoint(TargetPosition) + spread;
            break;
        case ChangeType::BesidePlayer: {
            BattleStageControl* stage = BattleStageControl::Instance();
            if (CharacterControl* player = stage ? stage->MainPlayerControl.Get() : nullptr)
                destination = player->transform().position() + spread +
                              player->transform().forward() * MathHelper::RandomFloat(1.5f, 2.0f);
            break;
        }
        // A Type outside the two named values goes to the world origin, without spread.
        default:
            destination = eng::Vector3::zero;
            break;
        }
    }
    if (destination) self->DirectChangePosition(*destination);
    co_yield nullptr;
    inControl.EndAction();
}

ENG_RECORD_DEFINE(PingPongWalkAction, ENG_FIELD(Lenght), ENG_FIELD(Deviation), ENG_FIELD(CheckPeriod),
                  ENG_FIELD(IsRandom))
ENG_RECORD_DEFINE(ChangePositionAction, ENG_FIELD(Type), ENG_FIELD(TargetPosition), ENG_FIELD(Effect),
                  ENG_FIELD(EffectTime), ENG_FIELD(EffectOffset), ENG_FIELD(RandomDiff))

} // namespace Game
