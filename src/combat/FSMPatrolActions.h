#pragma once

#include <cstdint>
#include <string>

#include "combat/AIStateContainer.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

// Walks back and forth between the fighter's born position and a point Lenght ahead of its born facing (a new
// whole-degree direction each lap with IsRandom), pausing 0.4 s at each end. Never ends by itself.
class PingPongWalkAction : public FSMAction {
public:
    float Lenght = 5;
    // Arrival tolerance at either end.
    float Deviation = 1.5f;
    // Seconds between steering steps.
    float CheckPeriod = 0.7f;
    bool IsRandom = false;

    void StartAction(FSMAIControl& inControl) override;
    // Walks to the point until within Deviation or a step gains less than 0.5 squared units.
    eng::Routine WalkToTarget(FSMAIControl& inControl, eng::Vector3 inPosition) const;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(PingPongWalkAction, FSMAction)

// Puts the fighter at once at a point of its wave's space or beside the main player, spread at random, and ends a
// sweep later. Without the wave or the player it ends without moving.
class ChangePositionAction : public FSMAction {
public:
    enum class ChangeType : std::int32_t { GivenPosition = 0, BesidePlayer = 1 };

    ChangeType Type = ChangeType::GivenPosition;
    // In the local space of the fighter's wave object.
    eng::Vector3 TargetPosition{};
    // Kept in the data; not used.
    std::string Effect;
    float EffectTime = 0.5f;
    eng::Vector3 EffectOffset{};
    // x: sideways spread, y: depth spread; z is not used.
    eng::Vector3 RandomDiff{};

    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_ENUM(ChangePositionAction::ChangeType, GivenPosition, BesidePlayer)
ENG_RECORD_DECLARE_DERIVED(ChangePositionAction, FSMAction)

// Makes the action types of this file known by name to the AI loader.
void RegisterFSMPatrolActions();

} // namespace Game
