#pragma once

#include "combat/AIStateContainer.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterControl;
class TriggerEventControl;

// Actions for a machine that drives the battle's main character as a player would: walking to the next trigger
// area, dashing and pressing the display's attack buttons.

// Walks the fighter toward the direction flag of the first active trigger area (in the stage's map order), in
// the direction taken at the start, until the area goes inactive or a frame-time count passes Timeout; at the
// time-out the main player's A button is pressed once. A dead fighter, one held by a hit reaction, or a stage
// without such an area ends it at once.
class GoNextTriggerPos : public FSMAction {
public:
    // Walking time before the A press, counted in scaled frame durations.
    float Timeout = 2;

    void StartAction(FSMAIControl& inControl) override;
    // The first trigger area of the stage's map that is active and enabled and has a direction flag.
    static bool GetActiveTirrger(TriggerEventControl*& outTrigger);

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(GoNextTriggerPos, FSMAction)

// Casts the main player's dash skill (the character row's DashSkill) and ends in the same step, without waiting
// for the dash or even its acceptance. Any other fighter, a dead one or one without a dash skill casts nothing.
class UseDashSkill : public FSMAction {
public:
    // Kept in the data; not used.
    float Period = 1;

    void StartAction(FSMAIControl& inControl) override;
    // The position of that first active area's direction flag; false and the zero vector without one.
    static bool GetActiveTirrger(eng::Vector3& outPosition);

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(UseDashSkill, FSMAction)

// Presses the display's buttons for the main player: per press, B with the chance UseSkillRate (and the run
// ends), else A; at most five A presses 0.1 s of wall clock apart. While a skill runs that cannot yet queue the
// next one it waits a sweep first. A target of the runner becomes the camera's focus. Ends at once for any other
// fighter and for one that cannot use skills.
class PlayerUseSkillAction : public FSMAction {
public:
    static constexpr int MaxPresses = 5;
    float UseSkillRate = 0.2f;

    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(PlayerUseSkillAction, FSMAction)

// Makes the action types of this file known by name to the AI loader.
void RegisterFSMAutoPlayActions();

} // namespace Game
