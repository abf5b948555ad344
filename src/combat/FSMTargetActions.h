#pragma once

#include <cstdint>
#include <string>

#include "combat/AIStateContainer.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterControl;

// The target-search rules.
enum class EFindCondition : std::int32_t { Nearest = 0, LeastHPRate = 1, ByName = 2, Player = 3, Random = 4, Self = 5 };
ENG_ENUM(EFindCondition, Nearest, LeastHPRate, ByName, Player, Random, Self)

// Picks the runner's target by one rule and ends; retries every 0.3 s while nothing is found (NotNULL), until a
// frame-time count passes Timeout. Its static search also serves the runner's automatic re-targeting and the
// can-find condition.
class FindTargetFSMAction : public FSMAction {
public:
    EFindCondition FindCondition = EFindCondition::Nearest;
    float MinDistance = 0;
    float MaxDistance = 100;
    // Largest angle between the facing and a candidate; 0 or less: no angle test.
    float Angle = -1;
    bool FindInvisible = false;
    bool IsSameCamp = false;
    bool FuzzyMatch = false;
    bool NoMonster = false;
    std::string MatchName;
    // Give-up limit, counted in frame durations (one per retry), not seconds.
    float Timeout = 2;
    bool NotNULL = true;

    void StartAction(FSMAIControl& inControl) override;

    // The fighter the filters and rule of inAction select for the runner's fighter, or none.
    static CharacterControl* FindPlayer(FSMAIControl& inControl, const FindTargetFSMAction& inAction,
                                        bool CheckDistance);
    // The distance (when checked) and angle test of one candidate.
    static bool CheckCondition(const CharacterControl* inOperate, const CharacterControl& inCandidate,
                               const FindTargetFSMAction& inAction, bool CheckDistance);

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(FindTargetFSMAction, FSMAction)

// Runs toward the target (or away from it) in Period steps, side-stepping obstacles, until it arrives, loses the
// target or reaches Timeout.
class TrackTargetFSMAction : public FSMAction {
public:
    float Timeout = 2;
    float Distance = 50;
    float Period = 0.5f;
    bool IsWaitForTimeout = false;
    bool IsTrackInvisible = true;
    bool IsRunaway = false;

    void StartAction(FSMAIControl& inControl) override;
    // A ray from the runner's object (0.5 up) along the direction, AIAttackLenght long, meets something other than
    // the runner's own object, its direct children or a missile.
    static bool IsHitSomeThinge(FSMAIControl& inControl, eng::Vector3 inDirection);

private:
    eng::Routine ProcessAction(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(TrackTargetFSMAction, FSMAction)

// Keeps the fighter inside a distance band around the target, stepping forward or back and circling sideways,
// until Timeout. Its clock is the runner's float variable TimeKey, so actions of one runner with the same key
// share it.
class KeepDistanceFSMAction : public FSMAction {
public:
    float Timeout = 3.5f;
    float CheckPeriod = 0.5f;
    float Distance = 15;
    float Deviation = 8;
    bool IsContinueToTimeout = true;
    std::string TimeKey = "KeepDistanceFSMAction_Time";

    void StartAction(FSMAIControl& inControl) override;
    // Walking back to running speed.
    void OnChangeState(FSMAIControl& inControl, AIState* inNewState) override;

    // The target is inside the band around the source (IsRunCircle is not read).
    bool CheckKeepDistanceAction(const CharacterControl& inSource, const CharacterControl& inTarget,
                                 bool IsRunCircle) const;
    // Target to fighter; the fighter's forward without a target.
    static eng::Vector3 GetToOperateCharacterVector(FSMAIControl& inControl);
    eng::Routine ProcessRunCircle(FSMAIControl& inControl);

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(KeepDistanceFSMAction, FSMAction)

// Makes the action types of this file known by name to the AI loader.
void RegisterFSMTargetActions();

} // namespace Game
