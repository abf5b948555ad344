/*
 * Answers the yes-or-no questions on which the fighter AI's state changes depend: distance, roles,
 * statuses, HP, waves, breakables, timing and flags. Several conditions first pick whom to look
 * at: a single choice goes through ChosenFighter, the others through Enemies, where one match
 * settles the answer. Check mostly just reads, while OnTransfer writes what later checks depend
 * on: the group cooldown map shared between controls, the once-only marks on the fighter and the
 * control's start times. The shared mode of RandomFSMCondition relies on PreCheck having run
 * before Check.
 */
#include "combat/FSMConditions.h"

#include <cmath>
#include <vector>

#include "account/data/AccountData.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleData.h"
#include "combat/AIUtility.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMAIControl.h"
#include "combat/data/SkillStaticData.h"
#include "content/DataTable.h"
#include "core/MathHelper.h"
#include "core/model/GameControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/HelpersControl.h"
#include "stage/BattleStageControl.h"
#include "stage/BreakObjectControl.h"
#include "stage/WaveControl.h"

namespace Game {

namespace {

float GameTime() {
    return static_cast<float>(eng::Time::time());
}

// Fighters of another camp than the runner's, dead ones included.
std::vector<CharacterControl*> Enemies(FSMAIControl& inControl) {
    // With no fighter to compare camps with, everyone on the list counts as an enemy.
    std::vector<CharacterControl*> out;
    CharacterControl* self = inControl.OperateCharacter.Get();
    for (CharacterControl* fighter : AIUtility::Fighters())
        if (!self || fighter->Camp != self->Camp) out.push_back(fighter);
    return out;
}

// Must agree with the cases of ChosenFighter: a type named here but not handled there would give
// no fighter, and one missing here is checked against all enemies instead.
bool IsSingle(ECheckTargetType inType) {
    return inType == ECheckTargetType::CurrentTarget || inType == ECheckTargetType::Player ||
           inType == ECheckTargetType::ByName || inType == ECheckTargetType::Self;
}

// The one fighter a single-target choice looks at, or none.
CharacterControl* ChosenFighter(FSMAIControl& inControl, ECheckTargetType inType, const std::string& inMatchName,
                                bool inFuzzy) {
    switch (inType) {
    case ECheckTargetType::CurrentTarget:
        return inControl.Target();
    case ECheckTargetType::Player: {
        BattleStageControl* stage = BattleStageControl::Instance();
        return stage ? stage->MainPlayerControl.Get() : nullptr;
    }
    case ECheckTargetType::ByName:
        return AIUtility::GetCharacterByName(inMatchName, true, inFuzzy);
    case ECheckTargetType::Self:
        return inControl.OperateCharacter.Get();
    default:
        return nullptr;
    }
}

// The main character and the helpers.
std::vector<CharacterControl*> PlayerSide() {
    std::vector<CharacterControl*> out;
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return out;
    if (CharacterControl* player = stage->MainPlayerControl.Get()) out.push_back(player);
    if (HelpersControl* helpers = stage->HelpersControl.Get())
        for (const auto& helper : helpers->Helpers)
            if (CharacterControl* fighter = helper.Get()) out.push_back(fighter);
    return out;
}

} // namespace

void RegisterFSMConditions() {
    using eng::reflect::RecordOf;
    using eng::reflect::RegisterRecord;
    RegisterRecord(RecordOf<TargetDistanceCondition>());
    RegisterRecord(RecordOf<CheckRoleCondition>());
    RegisterRecord(RecordOf<CheckBufCondition>());
    RegisterRecord(RecordOf<HPCondition>());
    RegisterRecord(RecordOf<BreakObjectCondition>());
    RegisterRecord(RecordOf<AttackGroupCondition>());
    RegisterRecord(RecordOf<RandomFSMCondition>());
    RegisterRecord(RecordOf<CheckAllPlayerRolesCondition>());
    RegisterRecord(RecordOf<CheckAllPetCondition>());
    RegisterRecord(RecordOf<CharacterDeadCondition>());
    RegisterRecord(RecordOf<StatePeriodFSMCondition>());
    RegisterRecord(RecordOf<UseOnceCondition>());
    RegisterRecord(RecordOf<GlobalFlagCondition>());
    RegisterRecord(RecordOf<WaveOnFSMCondition>());
    RegisterRecord(RecordOf<CanFindCondition>());
    RegisterRecord(RecordOf<PartBrokenCondition>());
    RegisterRecord(RecordOf<CheckSkillCoolDownCondition>());
    RegisterRecord(RecordOf<OnHitCondition>());
    RegisterRecord(RecordOf<TargetUseSkillCondition>());
    RegisterRecord(RecordOf<IsTargetAnyoneCondition>());
    RegisterRecord(RecordOf<ActionOverCondition>());
}

// ---- distance, roles, statuses, HP ----

bool TargetDistanceCondition::Check(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (!self) return false;
    auto inRange = [&](const CharacterControl& other) {
        // Both ends belong to the range, and height counts: a fighter 3 away and 4 above is at
        // distance 5.
        const float distance = eng::Vector3::Distance(self->transform().position(), other.transform().position());
        return distance >= MinDistance && distance <= MaxDistance;
    };
    // Self counts as AnyEnemy here.
    if (CheckTargetType != ECheckTargetType::Self && IsSingle(CheckTargetType)) {
        // A chosen fighter is measured even when dead, unlike the enemies below.
        CharacterControl* other = ChosenFighter(inControl, CheckTargetType, MatchName, FuzzyMatch);
        return other && inRange(*other);
    }
    for (CharacterControl* enemy : Enemies(inControl))
        if (!enemy->IsDead() && inRange(*enemy)) return true;
    return false;
}

bool CheckRoleCondition::Check(FSMAIControl& inControl) {
    // An underscore separates the ids, so "101_102" accepts either of two roles.
    const std::vector<std::string> ids = DataTable::SplitList(RoleIDs, '_');
    auto hasRole = [&ids](const CharacterControl* fighter) {
        if (!fighter || !fighter->CharacterData) return false;
        for (const std::string& id : ids)
            if (fighter->CharacterData->StaticID == id) return true;
        return false;
    };
    // A missing fighter has no role, so this passes when CheckExist is false.
    if (IsSingle(CheckTargetType))
        return hasRole(ChosenFighter(inControl, CheckTargetType, MatchName, FuzzyMatch)) == CheckExist;
    // CheckExist true asks for at least one enemy with the role, false asks for none, which also
    // holds when there are no enemies.
    bool any = false;
    for (CharacterControl* enemy : Enemies(inControl))
        any = any || hasRole(enemy);
    return any == CheckExist;
}

bool CheckBufCondition::Check(FSMAIControl& inControl) {
    auto carries = [this](const CharacterControl& fighter) {
        const CharacterStatusControl* statuses = fighter.CharacterStatusControl.Get();
        if (!statuses) return false;
        // A filled BufID takes the place of BufType; the two are not combined.
        return !BufID.empty() ? statuses->ContainStatusID(BufID) : statuses->ContainStatus(BufType);
    };
    if (IsSingle(CheckTargetType)) {
        CharacterControl* fighter = ChosenFighter(inControl, CheckTargetType, MatchName, FuzzyMatch);
        // Unlike in CheckRoleCondition, a missing fighter fails here whatever CheckExist says.
        return fighter && carries(*fighter) == CheckExist;
    }
    bool any = false;
    for (CharacterControl* enemy : Enemies(inControl))
        any = any || carries(*enemy);
    return any == CheckExist;
}

bool HPCondition::Check(FSMAIControl& inControl) {
    auto inRange = [this](const CharacterControl& fighter) {
        // Both ends count as inside. Enemies are not filtered for death below, so a dead one is
        // measured as well.
        const float rate = AIUtility::HPRate(fighter);
        return rate >= MinHPRate && rate <= MaxHPRate;
    };
    if (IsSingle(CheckTargetType)) {
        CharacterControl* fighter = ChosenFighter(inControl, CheckTargetType, MatchName, FuzzyMatch);
        return fighter && inRange(*fighter);
    }
    for (CharacterControl* enemy : Enemies(inControl))
        if (inRange(*enemy)) return true;
    return false;
}

// ---- stage objects and waves ----

bool BreakObjectCondition::Check(FSMAIControl&) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return false;
    const BreakObjectControl* found = nullptr;
    if (!FuzzyMatch) {
        found = stage->BreakObjectMap().Find(MatchName);
    } else {
        // The first name that contains the text decides alone; later matches are not looked at.
        for (const auto& entry : stage->BreakObjectMap().Entries())
            if (entry.name.find(MatchName) != std::string::npos) {
                found = entry.item.Get();
                break;
            }
    }
    // An object that is not found is neither broken nor whole, so both settings of IsBreak fail.
    // Otherwise Blood 1 is whole and 0 is broken.
    if (!found) return false;
    return IsBreak ? found->Blood < 1 : found->Blood >= 1;
}

bool WaveOnFSMCondition::Check(FSMAIControl&) {
    BattleStageControl* stage = BattleStageControl::Instance();
    const WaveControl* wave = stage ? stage->WaveMap().Find(WaveName) : nullptr;
    if (!wave) return false;
    // With CheckOn the wave has to be enabled. Without it the wave has to be off or thinned out:
    // with MiniMonsterCount 2, an enabled wave passes at 2 living members and fails at 3.
    if (CheckOn) return wave->WaveEnable;
    return !wave->WaveEnable || wave->GetLiveCount() <= MiniMonsterCount;
}

// ---- shared timing, flags and marks ----

std::string AttackGroupCondition::GroupKey(FSMAIControl& inControl, const std::string& inGroupName) {
    // The wave name keeps equal group names of different waves apart: group "A" in wave "W1"
    // becomes "W1_A". Fighters of one wave thus share one cooldown per group.
    CharacterControl* self = inControl.OperateCharacter.Get();
    return (self ? self->GetWaveName() : std::string()) + "_" + inGroupName;
}

bool AttackGroupCondition::Check(FSMAIControl& inControl) {
    const auto it = FSMAIControl::AttackGroupCDTimeMap.find(GroupKey(inControl, GroupName));
    if (it == FSMAIControl::AttackGroupCDTimeMap.end()) return true;
    // The stored time already lies CDTime after the last transfer, so two stretches follow. With
    // CDTime 5 and a transfer at 100 the map holds 105: up to 105 the check fails, from there to
    // 110 it passes by chance, and past 110 it always passes. A group without an entry has passed
    // above.
    const float now = GameTime();
    if (now > it->second + CDTime) return true;
    if (now <= it->second) return false;
    // The chance of passing is 1 minus RandomRate, drawn anew at each check: RandomRate 0.8 passes
    // about one check in five.
    return MathHelper::RandomFloat(0.0f, 1.0f) > RandomRate;
}

void AttackGroupCondition::OnTransfer(FSMAIControl& inControl) {
    FSMCondition::OnTransfer(inControl);
    // Written on the transfer rather than in Check, so a check that leads nowhere does not start
    // the group's cooldown.
    FSMAIControl::AttackGroupCDTimeMap[GroupKey(inControl, GroupName)] = GameTime() + CDTime;
}

void RandomFSMCondition::PreCheck(FSMAIControl& inControl) {
    // Adds this rate to the value on the control that Check draws down again in shared mode.
    inControl.CheckRandValue += RandomRate;
}

bool RandomFSMCondition::Check(FSMAIControl& inControl) {
    if (!CheckShareRandom) return MathHelper::RandomFloat(0.0f, 1.0f) <= RandomRate;
    // Conditions sharing the value use it up in turn, and one that brings it to 0 or below passes.
    // From 0.3 with two rates of 0.2, the first leaves 0.1 and fails, the second leaves -0.1 and
    // passes. The order of the checks matters, and a repeated Check subtracts again.
    inControl.CheckRandValue -= RandomRate;
    return inControl.CheckRandValue <= 0;
}

bool StatePeriodFSMCondition::Check(FSMAIControl& inControl) {
    // IsStateTime picks which of the control's two start times Period runs from; a start at 20
    // with Period 3 passes from 23 on.
    return GameTime() >= (IsStateTime ? inControl.StateStartTime : inControl.StartTime) + Period;
}

void StatePeriodFSMCondition::OnTransfer(FSMAIControl& inControl) {
    FSMCondition::OnTransfer(inControl);
    // Without the reset the condition stays true once Period has run out, until something else
    // moves the start time. The reset also shifts the clock for other conditions that read the
    // same start time.
    if (!ResetTime) return;
    (IsStateTime ? inControl.StateStartTime : inControl.StartTime) = GameTime();
}

bool UseOnceCondition::Check(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (CheckUseName.empty() || !self) return false;
    const auto& marks = self->FSMAIUseOnceFlag;
    return std::find(marks.begin(), marks.end(), CheckUseName) == marks.end();
}

void UseOnceCondition::OnTransfer(FSMAIControl& inControl) {
    FSMCondition::OnTransfer(inControl);
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (CheckUseName.empty() || !self) return;
    auto& marks = self->FSMAIUseOnceFlag;
    // The mark is set on the transfer, not when Check passes, and is not added twice. It lies on
    // the fighter, so conditions with the same name share one use.
    if (std::find(marks.begin(), marks.end(), CheckUseName) == marks.end()) marks.push_back(CheckUseName);
}

bool GlobalFlagCondition::Check(FSMAIControl& inControl) {
    if (CheckFlagName.empty()) return false;
    std::string flag = CheckFlagName;
    // The flag is then looked up under the wave's name, joined as in GroupKey.
    if (GlobalFlagWaveUse) {
        CharacterControl* self = inControl.OperateCharacter.Get();
        flag = (self ? self->GetWaveName() : std::string()) + "_" + CheckFlagName;
    }
    return FSMAIControl::HasGlobalFlag(flag) == CheckExist;
}

// ---- the account's roles and pets ----

bool CheckAllPlayerRolesCondition::Check(FSMAIControl&) {
    GameControl* client = GameControl::Existing();
    const auto account = client ? client->AccountData() : nullptr;
    if (!account) return false;
    for (CharacterControl* fighter : PlayerSide()) {
        // The role has to be present in the battle, but its class is read from the account and not
        // from the fighter. The class is a minimum: RoleClass 3 accepts 3 and 4.
        if (!fighter->CharacterData || fighter->CharacterData->StaticID != RoleID) continue;
        const auto role = account->GetRoleDataByID(RoleID);
        if (role && role->Class >= RoleClass) return true;
    }
    return false;
}

bool CheckAllPetCondition::Check(FSMAIControl&) {
    for (CharacterControl* fighter : PlayerSide()) {
        // Here the class comes from the pet the fighter has equipped, not from the account.
        const ItemData* pet = fighter->CharacterData ? fighter->CharacterData->EquipingPet.get() : nullptr;
        if (pet && pet->PetID() == PetID && pet->PetData && pet->PetData->Class >= PetClass) return true;
    }
    return false;
}

// ---- the target and the fighter ----

bool CharacterDeadCondition::Check(FSMAIControl& inControl) {
    CharacterControl* fighter = nullptr;
    if (CheckNowTarget)
        fighter = inControl.Target();
    else if (!MatchName.empty())
        fighter = AIUtility::GetCharacterByName(MatchName, false, FuzzyMatch);
    // A fighter that cannot be found counts as dead.
    if (!fighter) return IsDead;
    // Low HP and an inactive object each count as dead, so the two settings of IsDead are exact
    // opposites: a fighter with 50 HP on an inactive object is dead. Without CharacterData the
    // object's activity alone decides.
    const bool dead = fighter->CharacterData && fighter->CharacterData->NowHP() < 1;
    const bool active = fighter->gameObject().activeInHierarchy();
    return IsDead ? (dead || !active) : (!dead && active);
}

bool CanFindCondition::Check(FSMAIControl& inControl) {
    // This local action just carries the settings to the search and is never started. A setting
    // that the search should follow has to be copied here by hand.
    FindTargetFSMAction search;
    search.FindCondition = FindCondition;
    search.MinDistance = MinDistance;
    search.MaxDistance = MaxDistance;
    search.Angle = Angle;
    search.FindInvisible = FindInvisible;
    search.IsSameCamp = IsSameCamp;
    search.MatchName = MatchName;
    search.FuzzyMatch = FuzzyMatch;
    search.NoMonster = false;
    return FindTargetFSMAction::FindPlayer(inControl, search, true) != nullptr;
}

bool PartBrokenCondition::Check(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (PartMatchName.empty() || !self) return false;
    // The first part with exactly this name decides; without a match the check fails.
    for (CharacterControlProxy* part : self->gameObject().GetComponentsInChildren<CharacterControlProxy>(false))
        if (part->gameObject().name() == PartMatchName) return part->IsBroken();
    return false;
}

bool CheckSkillCoolDownCondition::Check(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (!self) return false;
    const auto skill = AIUtility::GetSkill(*self, SkillIndex, IsNormalSkill);
    CharacterSkillControl* skills = self->CharacterSkillControl.Get();
    // A skill that cannot be found, or a fighter without a skill runner, counts as not ready.
    return skill && skills && skills->CheckSkillNotInCooldownTime(skill->ID);
}

bool OnHitCondition::Check(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (!self) return false;
    // Checking has a side effect: either kind of hit calls DazeStop, even when the result below is
    // false because the other kind was asked for.
    if (self->IsHit || self->IsHitFlyOrDown)
        if (CharacterAnimatorControl* animator = self->CharacterAnimatorControl()) animator->DazeStop();
    return IsHitFlyOrDown ? self->IsHitFlyOrDown : self->IsHit;
}

bool TargetUseSkillCondition::Check(FSMAIControl& inControl) {
    CharacterControl* target = inControl.Target();
    // No target fails for both settings, while a target without skill control counts as not using
    // a skill.
    if (!target) return false;
    const CharacterSkillControl* skills = target->CharacterSkillControl.Get();
    const bool using_ = skills && skills->NowSkillStaticData != nullptr;
    return using_ == CheckIsUsing;
}

bool IsTargetAnyoneCondition::Check(FSMAIControl& inControl) {
    return (inControl.Target() != nullptr) == CheckHaveTarget;
}

bool ActionOverCondition::Check(FSMAIControl& inControl) {
    return inControl.NowAction == nullptr;
}

// A setting has to be listed here to be part of its condition's record; ActionOverCondition has
// none.
ENG_RECORD_DEFINE(TargetDistanceCondition, ENG_FIELD(MinDistance), ENG_FIELD(MaxDistance), ENG_FIELD(CheckTargetType),
                  ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch))
ENG_RECORD_DEFINE(CheckRoleCondition, ENG_FIELD(RoleIDs), ENG_FIELD(CheckExist), ENG_FIELD(CheckTargetType),
                  ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch))
ENG_RECORD_DEFINE(CheckBufCondition, ENG_FIELD(BufType), ENG_FIELD(BufID), ENG_FIELD(CheckExist),
                  ENG_FIELD(CheckTargetType), ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch))
ENG_RECORD_DEFINE(HPCondition, ENG_FIELD(MinHPRate), ENG_FIELD(MaxHPRate), ENG_FIELD(CheckTargetType),
                  ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch))
ENG_RECORD_DEFINE(BreakObjectCondition, ENG_FIELD(MatchName), ENG_FIELD(FuzzyMatch), ENG_FIELD(IsBreak))
ENG_RECORD_DEFINE(AttackGroupCondition, ENG_FIELD(GroupName), ENG_FIELD(CDTime), ENG_FIELD(RandomRate))
ENG_RECORD_DEFINE(RandomFSMCondition, ENG_FIELD(RandomRate), ENG_FIELD(CheckShareRandom))
ENG_RECORD_DEFINE(CheckAllPlayerRolesCondition, ENG_FIELD(RoleID), ENG_FIELD(RoleClass))
ENG_RECORD_DEFINE(CheckAllPetCondition, ENG_FIELD(PetID), ENG_FIELD(PetClass))
ENG_RECORD_DEFINE(CharacterDeadCondition, ENG_FIELD(CheckNowTarget), ENG_FIELD(IsDead), ENG_FIELD(MatchName),
                  ENG_FIELD(FuzzyMatch))
ENG_RECORD_DEFINE(StatePeriodFSMCondition, ENG_FIELD(Period), ENG_FIELD(IsStateTime), ENG_FIELD(ResetTime))
ENG_RECORD_DEFINE(UseOnceCondition, ENG_FIELD(CheckUseName))
ENG_RECORD_DEFINE(GlobalFlagCondition, ENG_FIELD(CheckFlagName), ENG_FIELD(CheckExist))
ENG_RECORD_DEFINE(WaveOnFSMCondition, ENG_FIELD(WaveName), ENG_FIELD(CheckOn), ENG_FIELD(MiniMonsterCount))
ENG_RECORD_DEFINE(CanFindCondition, ENG_FIELD(FindCondition), ENG_FIELD(MinDistance), ENG_FIELD(MaxDistance),
                  ENG_FIELD(Angle), ENG_FIELD(FindInvisible), ENG_FIELD(IsSameCamp), ENG_FIELD(MatchName),
                  ENG_FIELD(FuzzyMatch))
ENG_RECORD_DEFINE(PartBrokenCondition, ENG_FIELD(PartMatchName))
ENG_RECORD_DEFINE(CheckSkillCoolDownCondition, ENG_FIELD(SkillIndex), ENG_FIELD(IsNormalSkill))
ENG_RECORD_DEFINE(OnHitCondition, ENG_FIELD(IsHitFlyOrDown))
ENG_RECORD_DEFINE(TargetUseSkillCondition, ENG_FIELD(CheckIsUsing))
ENG_RECORD_DEFINE(IsTargetAnyoneCondition, ENG_FIELD(CheckHaveTarget))
ENG_RECORD_DEFINE(ActionOverCondition)

} // namespace Game
