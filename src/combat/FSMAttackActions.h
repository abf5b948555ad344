#pragma once

#include <memory>
#include <string>

#include "combat/AIStateContainer.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterControl;
class SkillStaticData;

// Casts one skill, chosen by index, toward the target and waits the skill out (or ForceUsingTime of its fire
// clip). Refused casts are retried every 0.1 s until a frame-time count passes TimeOut or the target is gone.
class AttackFSMAction : public FSMAction {
public:
    int SkillIndex = 0;
    bool IsNormalSkill = false;
    // Give-up limit, counted in frame durations (one per retry or sweep), not seconds.
    float TimeOut = 10;
    // Kept in the data; visibility is always required by NeedTarget.
    bool AttackNotVisible = false;
    bool NeedTarget = false;
    bool IsFaceToTarget = true;
    // Degrees added about the vertical to the casting direction.
    float AttackRotation = 0;
    // Above 0: the action lasts this fraction of the fire clip (this many seconds without the clip).
    float ForceUsingTime = -1;
    bool IsForceUseSkill = false;

    void StartAction(FSMAIControl& inControl) override;

    // The skill row for an index of the runner's fighter (see AIUtility::GetSkill); none without a fighter.
    static std::shared_ptr<SkillStaticData> GetSkill(FSMAIControl& inControl, int inIndex, bool IsNormalSkill);
    // One cast toward the direction at the target; true when the skill runner accepted it.
    bool Attack(CharacterControl& inSource, CharacterControl* inTarget, eng::Vector3 inDirection,
                const SkillStaticData& inSkill) const;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(AttackFSMAction, FSMAction)

class BreakObjectControl;

// Finds a breakable of the stage by name (exactly, or the first in the stage's map whose name contains the text),
// walks up to it (side-stepping when stuck, unless a boss) and casts a skill on it. Searching counts frame
// durations; the approach and the attack count the seconds they wait, each from the search's count on.
class AttackBreakObjectAction : public FSMAction {
public:
    // A position in the character's skill list (IsCharacterSkillList, when in range), else a skill id.
    int SkillIndex = 0;
    bool IsCharacterSkillList = true;
    bool FindFuzzyMatch = false;
    std::string FindMatchName;
    float TrackDistance = 5;
    float Timeout = 5;

    void StartAction(FSMAIControl& inControl) override;
    // The breakable to attack, or none: the exact name needs Blood of at least 1, a fuzzy match above 0.
    BreakObjectControl* GetBreakObj() const;
    // One cast along the direction without a target, the skill runner's checks applied.
    static bool Attack(CharacterControl& inSource, eng::Vector3 inDirection, const SkillStaticData& inSkill);

private:
    eng::Routine Process(FSMAIControl& inControl);
    eng::Routine TrackBreakObj(FSMAIControl& inControl, eng::Ref<BreakObjectControl> inBreakObj, float inElapsed);
    eng::Routine AttackBreakObj(FSMAIControl& inControl, eng::Ref<BreakObjectControl> inBreakObj, float inElapsed);
};
ENG_RECORD_DECLARE_DERIVED(AttackBreakObjectAction, FSMAction)

// Keeps trying one cast of the fighter until it is accepted (then ends a sweep later), a frame-time count passes
// TimeOut or the target is gone; a refused try waits 0.1 s.
class RetrySkillFSMAction : public FSMAction {
public:
    // Give-up limit, counted in frame durations (one per retry), not seconds.
    float TimeOut = 10;

    void StartAction(FSMAIControl& inControl) override;

protected:
    // One try; true when the cast was accepted.
    virtual bool TryCast(CharacterControl& inFighter) const = 0;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(RetrySkillFSMAction, FSMAction)

// Keeps trying the fighter's power-up skill.
class PowerUpSkillFSMAction : public RetrySkillFSMAction {
public:
    // The skill runner's power-up cast; true when accepted.
    static bool Attack(CharacterControl& inFighter);

protected:
    bool TryCast(CharacterControl& inFighter) const override { return Attack(inFighter); }
};
ENG_RECORD_DECLARE_DERIVED(PowerUpSkillFSMAction, RetrySkillFSMAction)

// Keeps trying the fighter's pet skill (refused while on cooldown); ends at once for a fighter without a pet.
class PetSkillFSMAction : public RetrySkillFSMAction {
public:
    void StartAction(FSMAIControl& inControl) override;
    // The pet's skill; true when it was cast.
    static bool Attack(CharacterControl& inFighter);

protected:
    bool TryCast(CharacterControl& inFighter) const override { return Attack(inFighter); }
};
ENG_RECORD_DECLARE_DERIVED(PetSkillFSMAction, RetrySkillFSMAction)

// Adds power value to the runner's current target (not to its own fighter) and ends in the same step.
class PowerUpAction : public FSMAction {
public:
    int AddPowerUpValue = 0;

    void StartAction(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(PowerUpAction, FSMAction)

// Makes the action types of this file known by name to the AI loader.
void RegisterFSMAttackActions();

} // namespace Game
