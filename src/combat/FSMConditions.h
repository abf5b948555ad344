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
ENG_RECORD_DECLARE_DERIVED(TargetDistanceCondition, FSMCondition)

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
ENG_RECORD_DECLARE_DERIVED(CheckRoleCondition, FSMCondition)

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
ENG_RECORD_DECLARE_DERIVED(CheckBufCondition, FSMCondition)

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
ENG_RECORD_DECLARE_DERIVED(HPCondition, FSMCondition)

// A breakable of the stage is broken (Blood below 1) or whole.
class BreakObjectCondition : public FSMCondition {
public:
    std::string MatchName;
    bool FuzzyMatch = false;
    bool IsBreak = true;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(BreakObjectCondition, FSMCondition)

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
ENG_RECORD_DECLARE_DERIVED(AttackGroupCondition, FSMCondition)

// A roulette: shared random conditions of one check split one draw by their rates.
class RandomFSMCondition : public FSMCondition {
public:
    float RandomRate = 0.5f;
    bool CheckShareRandom = true;
    bool Check(FSMAIControl& inControl) override;
    void PreCheck(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(RandomFSMCondition, FSMCondition)

// The main character or a helper is an owned role of that id and at least that class.
class CheckAllPlayerRolesCondition : public FSMCondition {
public:
    std::string RoleID;
    int RoleClass = 0;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(CheckAllPlayerRolesCondition, FSMCondition)

// The main character or a helper has an equipped pet of that id and at least that class.
class CheckAllPetCondition : public FSMCondition {
public:
    std::string PetID;
    int PetClass = 0;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(CheckAllPetCondition, FSMCondition)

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
ENG_RECORD_DECLARE_DERIVED(CharacterDeadCondition, FSMCondition)

// Period seconds of game time have passed since the state was entered (IsStateTime) or the AI started.
class StatePeriodFSMCondition : public FSMCondition {
public:
    float Period = 10;
    bool IsStateTime = true;
    bool ResetTime = false;
    bool Check(FSMAIControl& inControl) override;
    void OnTransfer(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(StatePeriodFSMCondition, FSMCondition)

// Passes once per fighter (until its wave re-initialises it).
class UseOnceCondition : public FSMCondition {
public:
    std::string CheckUseName;
    bool Check(FSMAIControl& inControl) override;
    void OnTransfer(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(UseOnceCondition, FSMCondition)

// A shared flag is raised (CheckExist) or not.
class GlobalFlagCondition : public FSMCondition {
public:
    std::string CheckFlagName;
    bool CheckExist = true;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(GlobalFlagCondition, FSMCondition)

// A registered wave is enabled (CheckOn), or not enabled or down to MiniMonsterCount living monsters.
class WaveOnFSMCondition : public FSMCondition {
public:
    std::string WaveName;
    bool CheckOn = true;
    int MiniMonsterCount = -1;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(WaveOnFSMCondition, FSMCondition)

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
ENG_RECORD_DECLARE_DERIVED(CanFindCondition, FSMCondition)

// The fighter's first active body part of that name is broken.
class PartBrokenCondition : public FSMCondition {
public:
    std::string PartMatchName;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(PartBrokenCondition, FSMCondition)

// The skill an attack of that index would use exists and is out of its cooldown.
class CheckSkillCoolDownCondition : public FSMCondition {
public:
    int SkillIndex = 0;
    bool IsNormalSkill = false;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(CheckSkillCoolDownCondition, FSMCondition)

// True only inside the transfer check a hit starts; each such check also ends the fighter's daze.
class OnHitCondition : public FSMCondition {
public:
    bool IsHitFlyOrDown = false;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(OnHitCondition, FSMCondition)

// The target is casting a skill (CheckIsUsing) or not; no target: false.
class TargetUseSkillCondition : public FSMCondition {
public:
    bool CheckIsUsing = true;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(TargetUseSkillCondition, FSMCondition)

// The runner has a target (CheckHaveTarget) or has none.
class IsTargetAnyoneCondition : public FSMCondition {
public:
    bool CheckHaveTarget = true;
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(IsTargetAnyoneCondition, FSMCondition)

// The runner has no current action: the state has none, or its last one has just ended.
class ActionOverCondition : public FSMCondition {
public:
    bool Check(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(ActionOverCondition, FSMCondition)

// Makes the condition types known by name to the AI loader.
void RegisterFSMConditions();

} // namespace Game
