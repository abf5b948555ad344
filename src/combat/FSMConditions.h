#pragma once

#include <cstdint>
#include <string>

#include "combat/AIStateContainer.h"
#include "combat/FSMTargetActions.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterControl;

// Which fighter a condition looks at. Other values count as AnyEnemy.
enum class ECheckTargetType : std::int32_t { CurrentTarget = 0, AnyEnemy = 1, Player = 2, ByName = 3, Self = 4 };
ENG_ENUM(ECheckTargetType, CurrentTarget, AnyEnemy, Player, ByName, Self)

// The straight-line distance to the chosen fighter (with AnyEnemy: some living enemy) is within the range.
class TargetDistanceCondition : public FSMCondition {
public:
    float MinDistance = 5;
    float MaxDistance = 15;
    ECheckTargetType CheckTargetType = ECheckTargetType::CurrentTarget;
    std::string MatchName;
    bool FuzzyMatch = false;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(TargetDistanceCondition, FSMCondition, ENG_FIELD(MinDistance), ENG_FIELD(MaxDistance),
                   ENG_FIELD(CheckTargetType), ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch))

// The chosen fighter is (CheckExist) or is not one of the "_"-separated character ids.
class CheckRoleCondition : public FSMCondition {
public:
    std::string RoleIDs;
    bool CheckExist = true;
    ECheckTargetType CheckTargetType = ECheckTargetType::Player;
    std::string MatchName;
    bool FuzzyMatch = false;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(CheckRoleCondition, FSMCondition, ENG_FIELD(RoleIDs), ENG_FIELD(CheckExist),
                   ENG_FIELD(CheckTargetType), ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch))

// The chosen fighter carries (CheckExist) or does not carry a status by id, else by stack type.
class CheckBufCondition : public FSMCondition {
public:
    std::string BufType;
    std::string BufID;
    bool CheckExist = true;
    ECheckTargetType CheckTargetType = ECheckTargetType::Player;
    std::string MatchName;
    bool FuzzyMatch = false;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(CheckBufCondition, FSMCondition, ENG_FIELD(BufType), ENG_FIELD(BufID), ENG_FIELD(CheckExist),
                   ENG_FIELD(CheckTargetType), ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch))

// The chosen fighter's HP share is within the range (AnyEnemy: some enemy, dead ones included).
class HPCondition : public FSMCondition {
public:
    float MinHPRate = 0;
    float MaxHPRate = 0.5f;
    ECheckTargetType CheckTargetType = ECheckTargetType::Player;
    std::string MatchName;
    bool FuzzyMatch = false;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(HPCondition, FSMCondition, ENG_FIELD(MinHPRate), ENG_FIELD(MaxHPRate), ENG_FIELD(CheckTargetType),
                   ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch))

// A breakable of the stage is broken (Blood below 1) or whole.
class BreakObjectCondition : public FSMCondition {
public:
    std::string MatchName;
    bool FuzzyMatch = false;
    bool IsBreak = true;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(BreakObjectCondition, FSMCondition, ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch), ENG_FIELD(IsBreak))

// Fighters of one wave sharing GroupName take turns: false during the group's cooldown, random for CDTime after it.
class AttackGroupCondition : public FSMCondition {
public:
    std::string GroupName = "Default";
    float CDTime = 1;
    float RandomRate = 0.5f;
    bool Check(FSMAIControl& inControl) override;
    void OnTransfer(FSMAIControl& inControl) override;
    static std::string GroupKey(FSMAIControl& inControl, const std::string& inGroupName);
};
ENG_RECORD_DERIVED(AttackGroupCondition, FSMCondition, ENG_FIELD(GroupName), ENG_FIELD(CDTime), ENG_FIELD(RandomRate))

// A roulette: shared random conditions of one check split one draw by their rates.
class RandomFSMCondition : public FSMCondition {
public:
    float RandomRate = 0.5f;
    bool CheckShareRandom = true;
    bool Check(FSMAIControl& inControl) override;
    void PreCheck(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(RandomFSMCondition, FSMCondition, ENG_FIELD(RandomRate), ENG_FIELD(CheckShareRandom))

// The main character or a helper is an owned role of that id and at least that class.
class CheckAllPlayerRolesCondition : public FSMCondition {
public:
    std::string RoleID;
    int RoleClass = 0;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(CheckAllPlayerRolesCondition, FSMCondition, ENG_FIELD(RoleID), ENG_FIELD(RoleClass))

// The main character or a helper has an equipped pet of that id and at least that class.
class CheckAllPetCondition : public FSMCondition {
public:
    std::string PetID;
    int PetClass = 0;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(CheckAllPetCondition, FSMCondition, ENG_FIELD(PetID), ENG_FIELD(PetClass))

// The target (or a named fighter) is dead or inactive (IsDead), or alive and active; a fighter not found counts
// as dead.
class CharacterDeadCondition : public FSMCondition {
public:
    bool CheckNowTarget = true;
    bool IsDead = true;
    std::string MatchName;
    bool FuzzyMatch = false;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(CharacterDeadCondition, FSMCondition, ENG_FIELD(CheckNowTarget), ENG_FIELD(IsDead),
                   ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch))

// Period seconds of game time have passed since the state was entered (IsStateTime) or the AI started.
class StatePeriodFSMCondition : public FSMCondition {
public:
    float Period = 10;
    bool IsStateTime = true;
    bool ResetTime = false;
    bool Check(FSMAIControl& inControl) override;
    void OnTransfer(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(StatePeriodFSMCondition, FSMCondition, ENG_FIELD(Period), ENG_FIELD(IsStateTime),
                   ENG_FIELD(ResetTime))

// Passes once per fighter (until its wave re-initialises it).
class UseOnceCondition : public FSMCondition {
public:
    std::string CheckUseName;
    bool Check(FSMAIControl& inControl) override;
    void OnTransfer(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(UseOnceCondition, FSMCondition, ENG_FIELD(CheckUseName))

// A shared flag is raised (CheckExist) or not.
class GlobalFlagCondition : public FSMCondition {
public:
    std::string CheckFlagName;
    bool CheckExist = true;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(GlobalFlagCondition, FSMCondition, ENG_FIELD(CheckFlagName), ENG_FIELD(CheckExist))

// A registered wave is enabled (CheckOn), or not enabled or down to MiniMonsterCount living monsters.
class WaveOnFSMCondition : public FSMCondition {
public:
    std::string WaveName;
    bool CheckOn = true;
    int MiniMonsterCount = -1;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(WaveOnFSMCondition, FSMCondition, ENG_FIELD(WaveName), ENG_FIELD(CheckOn),
                   ENG_FIELD(MiniMonsterCount))

// The target search with these settings (monsters allowed, distance checked) finds a fighter.
class CanFindCondition : public FSMCondition {
public:
    EFindCondition FindCondition = EFindCondition::Nearest;
    float MinDistance = 0;
    float MaxDistance = 100;
    float Angle = -1;
    bool FindInvisible = false;
    bool IsSameCamp = false;
    std::string MatchName;
    bool FuzzyMatch = false;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(CanFindCondition, FSMCondition, ENG_FIELD(FindCondition), ENG_FIELD(MinDistance),
                   ENG_FIELD(MaxDistance), ENG_FIELD(Angle), ENG_FIELD(FindInvisible), ENG_FIELD(IsSameCamp),
                   ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch))

// The fighter's first active body part of that name is broken.
class PartBrokenCondition : public FSMCondition {
public:
    std::string PartMatchName;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(PartBrokenCondition, FSMCondition, ENG_FIELD(PartMatchName))

// The skill an attack of that index would use exists and is out of its cooldown.
class CheckSkillCoolDownCondition : public FSMCondition {
public:
    int SkillIndex = 0;
    bool IsNormalSkill = false;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(CheckSkillCoolDownCondition, FSMCondition, ENG_FIELD(SkillIndex), ENG_FIELD(IsNormalSkill))

// True only inside the transfer check a hit starts; each such check also ends the fighter's daze.
class OnHitCondition : public FSMCondition {
public:
    bool IsHitFlyOrDown = false;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(OnHitCondition, FSMCondition, ENG_FIELD(IsHitFlyOrDown))

// The target is casting a skill (CheckIsUsing) or not; no target: false.
class TargetUseSkillCondition : public FSMCondition {
public:
    bool CheckIsUsing = true;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(TargetUseSkillCondition, FSMCondition, ENG_FIELD(CheckIsUsing))

// The runner has a target (CheckHaveTarget) or has none.
class IsTargetAnyoneCondition : public FSMCondition {
public:
    bool CheckHaveTarget = true;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(IsTargetAnyoneCondition, FSMCondition, ENG_FIELD(CheckHaveTarget))

// The runner has no current action: the state has none, or its last one has just ended.
class ActionOverCondition : public FSMCondition {
public:
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(ActionOverCondition, FSMCondition)

// Makes the condition types known by name to the AI loader.
void RegisterFSMConditions();

} // namespace Game
