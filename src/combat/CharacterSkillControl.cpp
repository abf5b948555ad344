/*
 * Runs one skill at a time for a fighter: UseSkill filters a request, then StartProcessSkill
 * installs it as NowSkillStaticData and picks one of two routes. A skill with a delayed trigger
 * fires from timed routines and ends after CAST_TIME; the others follow the animator in
 * ProcessSkill while PerFrameCheckSkill watches for it leaving the skill state. NowSkillStaticData
 * is the shared state: StopUsingSkill clears it, and the routines that follow the skill reread it
 * after their waits. The query methods combine it with the fire clip's normalized time.
 * CharacterControl must be set, as Start does, before a skill can begin.
 */
#include "combat/CharacterSkillControl.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "character/data/AttributeData.h"
#include "character/data/BonusSkillInfo.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/BonusSkillDebugLog.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FightCalculator.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "rooms/GNetSkillCharacter.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {

float Now() {
    return static_cast<float>(eng::Time::time());
}

// Seconds a stuck start or casting phase may last beyond its CAST_TIME.
constexpr float StuckSkillGrace = 5.0f;

// Uses the same DELAY_MSTIME > 0 test as StartProcessSkill, and the two must agree: a skill
// without a fire clip that is accepted because of this answer relies on the delayed route to run.
bool HasDelayedTrigger(const SkillStaticData& skill) {
    for (const auto& trigger : SkillTriggerStaticData::GetTriggerStaticDataList(skill.ID)) {
        if (trigger->DELAY_MSTIME > 0) return true;
    }
    return false;
}

} // namespace

void CharacterSkillControl::Start() {
    Init();
    CharacterControl = gameObject().GetComponent<Game::CharacterControl>();
}

void CharacterSkillControl::Init() {
    // Also ends the delayed trigger routines, which StopUsingSkill can't reach because their
    // handles are not kept.
    StopAllCoroutines();
    NowSkillStaticData.reset();
    NextSkillStaticData.reset();
    SkillCoolDownList.clear();
    LastCheckSkillStaticData.reset();
}

// The special ids are tested before PROPERTY, so a power-up or charge skill gets its fixed rank
// whatever its row says. The empty checks keep an unset id from matching a skill.
int CharacterSkillControl::GetSkillPriority(const SkillStaticData* skill) {
    if (!skill) return 0;
    const auto data = CharacterControl ? CharacterControl->CharacterData : nullptr;
    if (data) {
        const auto row = data->CharacterStaticData();
        if (row && !row->PowerUpSkill.empty() && row->PowerUpSkill == skill->ID) return 4;
        if (!data->ChargeSkillID.empty() && data->ChargeSkillID == skill->ID) return 3;
    }
    return skill->PROPERTY;
}

// Strictly greater, so equals never interrupt each other: against a running skill with PROPERTY 2,
// the charge skill (3) passes and another skill of 2 is refused.
bool CharacterSkillControl::CheckUseSkillPriority(const SkillStaticData* now, const SkillStaticData* next) {
    return GetSkillPriority(next) > GetSkillPriority(now);
}

bool CharacterSkillControl::CheckUseSkill(const SkillStaticData* skill) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!skill || !fighter || GetCooldownTime(CooldownTimeType::Skill, skill->ID) > 0) return false;
    const auto& data = fighter->CharacterData;
    if (data && data->NowHP() < 1) return false;
    // AlwaysCanUseSkill lifts just this status check; cooldown, HP, motion limit and priority
    // still apply.
    if (!fighter->AlwaysCanUseSkill && fighter->CharacterStatusControl &&
        !fighter->CharacterStatusControl->CanUseSkill())
        return false;
    Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl();
    // The switch-in skill is exempt from the motion limit, so it can start while the animator
    // restricts movement.
    if (animator && animator->MotionMoveLimit() && !(data && data->ChangeSkillID == skill->ID)) return false;
    // While a skill is in use, the same row can't restart itself and another needs a higher
    // priority. Once IsSkillUsing turns false, priority no longer matters, even if
    // NowSkillStaticData is still set.
    if (IsSkillUsing() &&
        (NowSkillStaticData.get() == skill || !CheckUseSkillPriority(NowSkillStaticData.get(), skill)))
        return false;
    // A skill needs something to run on: a fire clip for ProcessSkill or a delayed trigger for the
    // timed route. With neither it is logged and refused.
    if (!skill->ANIMATON_FIRE.empty()) return true;
    if (HasDelayedTrigger(*skill)) return true;
    eng::log::Error("{} 沒有動作不進入技能流程", skill->ID);
    return false;
}

bool CharacterSkillControl::UseSkill(const std::shared_ptr<UseSkillInfo>& info, bool ResetPosition,
                                     bool isIgnoreCheck) {
    const auto skill = info ? info->SkillStaticData() : nullptr;
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!skill || !fighter) return false;
    if (!isIgnoreCheck && (!CheckUseSkill(skill.get()) || !fighter->CanUseSkill())) return false;
    if (fighter->CharacterStatusControl) fighter->CharacterStatusControl->OnSkill();
    if (ResetPosition) fighter->DirectChangePosition(eng::Vector3{});
    StartProcessSkill(info);
    // The room replica hands this client's skill uses to the peers.
    if (GNetSkillCharacter* room = NetSkillCharacterOf(fighter->GNetCharacter.Get())) room->OnUseSkill(*info);
    if (IsMainPlayerControl()) {
        auto* stage = BattleStageControl::Instance();
        if (stage && stage->BattleHUDControl) {
            if (auto* style = stage->BattleHUDControl->gameObject().GetComponentInChildren<WarriorsStyleControl>())
                style->OnUseSkill(*info);
        }
        if (stage && stage->UserControl) stage->UserControl->OnUseSkill(*info);
    }
    return true;
}

void CharacterSkillControl::StartProcessSkill(const std::shared_ptr<UseSkillInfo>& info) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    const auto skill = info ? info->SkillStaticData() : nullptr;
    // An inactive object starts nothing, and the skill that was running before is left alone.
    if (!fighter || !skill || !gameObject().activeInHierarchy()) return;
    // Ends the previous skill before the new one is installed. The call clears NowSkillStaticData,
    // so it has to come before the assignment below.
    StopUsingSkill();
    NowSkillStaticData = skill;
    NextSkillStaticData.reset();
    fighter->SetIsBodyEnable(true);
    if (Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl()) animator->ResetTurn();
    // Changes the caller's own request, not a copy. With the height removed the fighter turns
    // about the vertical axis alone, and a direction of zero keeps the current facing because
    // there is nothing to look along.
    info->Direction.y = 0;
    if (info->Direction.x != 0 || info->Direction.z != 0) {
        fighter->Rotation(eng::Quaternion::LookRotation(info->Direction), true);
    }
    CreateMissileWarnningTips(*info);
    // Needs NowSkillStaticData to be the new skill already: SetSkillCDTime reads its combo group
    // and step, and the two status methods below dereference it unchecked.
    SetSkillCDTime(CooldownTimeType::Skill, skill->ID);
    ProcessSkillStatus(*info);
    // Bonus skills are rolled here just for a fighter without a GNetCharacter.
    if (!fighter->GNetCharacter) ProcessBonusSkill();
    bool delayed = false;
    for (const auto& trigger : SkillTriggerStaticData::GetTriggerStaticDataList(skill->ID)) {
        if (trigger->DELAY_MSTIME > 0) {
            delayed = true;
            // One routine per delayed trigger, each with its own delay. The handles are dropped on
            // purpose of lifetime: the triggers still fire when the skill is stopped or replaced
            // before their delay is over.
            StartCoroutine(ProcessDelayMissile(skill->ID, trigger->INDEX, trigger->DELAY_MSTIME));
        }
    }
    if (delayed)
        StartCoroutine(DelayMissileTimeStopUsingSkill(skill));
    else
        fireRoutine_ = StartCoroutine(ProcessSkill(info));
}

// Expects a fighter and a running skill, which StartProcessSkill guarantees. Ids without a status
// row are skipped.
void CharacterSkillControl::ProcessSkillStatus(const UseSkillInfo& info) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter->CharacterStatusControl) return;
    // Additions run before removals, so a removal that names the same STACK_TYPE can also reach a
    // status added in this loop.
    for (const auto& id : NowSkillStaticData->StatusList()) {
        if (auto row = StatusStaticData::GetStaticData(id))
            fighter->CharacterStatusControl->AddStatusNoNetSync(row, fighter, info.SkillStaticData().get());
    }
    // A listed status names the stack slot to take one stack off (its row's STACK_TYPE).
    for (const auto& id : NowSkillStaticData->RemoveStatusList()) {
        if (auto row = StatusStaticData::GetStaticData(id))
            fighter->CharacterStatusControl->RemoveStatusByStackType(row->STACK_TYPE);
    }
}

void CharacterSkillControl::ProcessBonusSkill() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter->CharacterData || !fighter->CharacterData->Attr) return;
    auto bonus =
        BonusSkillInfo::CreateBySkill(fighter->CharacterData, *NowSkillStaticData,
                                      BonusSkillStaticData::ConditionBit(BonusSkillStaticData::Condition_OnSkill));
    // The first callback tells the roll whether a row is off cooldown, the second puts a row on
    // cooldown. Both use the BonusSkill type, so an id shared with a normal skill keeps a separate
    // entry.
    const auto lines = FightCalculator::RandomBonusSkill(
        bonus, [this](const std::string& id) { return GetCooldownTime(CooldownTimeType::BonusSkill, id) <= 0; },
        [this](const BonusSkillStaticData& row) { SetSkillCDTime(CooldownTimeType::BonusSkill, row.ID); });
    BonusSkillDebugLog::ProcessShowBonusSkillInfo(fighter, fighter, bonus.ResultStatusList, lines);
    // Without a status control the roll and its cooldowns have still taken place; just the
    // resulting statuses are not applied.
    if (!fighter->CharacterStatusControl) return;
    for (const auto& status : bonus.ResultStatusList)
        fighter->CharacterStatusControl->AddStatusNoNetSync(status, fighter, NowSkillStaticData.get());
}

void CharacterSkillControl::SetCastingStop() {
    if (Game::CharacterControl* fighter = CharacterControl.Get()) {
        if (Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl())
            animator->SetTrigger("CastingStop");
    }
}

// Cancels the fire and check routines through their handles. CastingStop is set even when no skill
// was running, so a skill started afterwards has to clear that trigger first, as ProcessSkill
// does.
void CharacterSkillControl::StopUsingSkill() {
    NowSkillStaticData.reset();
    StopCoroutine(fireRoutine_);
    StopCoroutine(checkRoutine_);
    fireRoutine_ = {};
    checkRoutine_ = {};
    SetCastingStop();
}

void CharacterSkillControl::StartHitPause(float seconds) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    Game::CharacterAnimatorControl* animator = fighter ? fighter->CharacterAnimatorControl() : nullptr;
    // A pause requested during another one is dropped; it neither extends nor restarts the first.
    if (animator && !animator->IsAnimationPause()) animator->PauseAnimator(seconds);
}

// Takes the request by value so that the routine shares ownership of it across its waits, after
// the caller has returned.
eng::Routine CharacterSkillControl::ProcessSkill(std::shared_ptr<UseSkillInfo> info) {
    const auto skill = info->SkillStaticData();
    Game::CharacterAnimatorControl* animator =
        CharacterControl ? CharacterControl->CharacterAnimatorControl() : nullptr;
    if (!animator || !skill) co_return;
    // StartProcessSkill has just set this trigger through StopUsingSkill. Left pending, it could
    // end the new skill's animation at once.
    animator->ResetTrigger("CastingStop");
    // A refused animation gets one more try a frame later. A second refusal is logged and the
    // routine carries on.
    if (!animator->SkillAnimation(*skill)) {
        co_yield eng::WaitEndOfFrame{};
        if (!animator->SkillAnimation(*skill)) eng::log::Error("不可思議呀!!!!!!");
    }
    co_yield eng::WaitEndOfFrame{};
    // From here on IsSkillStarting no longer sees a difference between the running skill and the
    // recorded request, and SkillFaceToTarget reads the new target.
    NowUseSkillInfo = info;
    checkRoutine_ = StartCoroutine(PerFrameCheckSkill());
    if (!NowSkillStaticData) co_return;
    if (!skill->ANIMATON_START.empty()) {
        // This loop has no time limit of its own; StopUsingSkill ends it by cancelling the
        // routine.
        while (!animator->IsInCastingState())
            co_yield eng::WaitEndOfFrame{};
    }
    if (!NowSkillStaticData) {
        animator->SetTrigger("CastingStop");
        co_return;
    }
    // Clears a stop that may have been set during the waits above, so that it doesn't cut the cast
    // short.
    animator->ResetTrigger("CastingStop");
    if (skill->CAST_TIME > 0) {
        co_yield eng::WaitSeconds{skill->CAST_TIME};
        co_yield eng::WaitEndOfFrame{};
        // The running skill may have changed during the cast, and Fire must not be sent on behalf
        // of another one.
        if (!NowSkillStaticData || NowSkillStaticData->ID != info->SkillID) co_return;
        animator->SetTrigger("Fire");
        // Gives the animator two frames to act on Fire before the normalized time is read below.
        co_yield eng::WaitEndOfFrame{};
        co_yield eng::WaitEndOfFrame{};
    } else {
        co_yield eng::WaitEndOfFrame{};
    }
    // With a UsingRate() of 0.5 the first loop holds through 0.49 and the second until the time
    // has passed 0.5. The second also asks for the rate anew each frame, while this value is fixed
    // once.
    const float theWaitingRate = UsingRate() * 0.98f;
    while (NowSkillStaticData && NormalizedFireTime() <= theWaitingRate)
        co_yield eng::WaitEndOfFrame{};
    while (IsSkillUsing())
        co_yield eng::WaitEndOfFrame{};
    animator->ResetTrigger("Fire");
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (NextSkillStaticData && fighter && fighter->CanUseSkill()) {
        // Keeps a copy because StartProcessSkill clears NextSkillStaticData. The queued skill goes
        // through the normal checks, and if UseSkill refuses it, it stays queued.
        const auto next = NextSkillStaticData;
        UseSkill(std::make_shared<UseSkillInfo>(next->ID, fighter->AttackDirection(next.get()),
                                                GameCameraControl::GetNowSelect()));
    }
}

eng::Routine CharacterSkillControl::PerFrameCheckSkill() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    Game::CharacterAnimatorControl* animator = fighter ? fighter->CharacterAnimatorControl() : nullptr;
    if (!animator || !NowSkillStaticData) co_return;
    const auto skill = NowSkillStaticData;
    const bool hasFireClip = animator->GetClip(skill->ANIMATON_FIRE) != nullptr;
    // Leaving the skill state goes unnoticed during this first stretch, for example 0.8 seconds
    // for a USING_TIME of 1. A skill without a fire clip has no state to watch and ends right
    // after it.
    co_yield eng::WaitSeconds{skill->USING_TIME * 0.8f};
    if (!hasFireClip) {
        StopUsingSkill();
        co_return;
    }
    while (true) {
        co_yield eng::WaitEndOfFrame{};
        // Another skill has taken over or this one was cleared, so the routine leaves without
        // stopping anything.
        if (NowSkillStaticData != skill) co_return;
        if (!animator->IsInSkillState()) {
            StopUsingSkill();
            co_return;
        }
    }
}

// The id is taken by value because the routine outlives the caller's string. The trigger fires
// without asking whether its skill is still running.
eng::Routine CharacterSkillControl::ProcessDelayMissile(std::string skillId, int index, float delay) {
    co_yield eng::WaitSeconds{delay};
    OnSkillTrigger(SkillTriggerStaticData::GetStaticData(skillId, index));
}

eng::Routine CharacterSkillControl::DelayMissileTimeStopUsingSkill(std::shared_ptr<SkillStaticData> skill) {
    co_yield eng::WaitSeconds{skill->CAST_TIME};
    co_yield eng::WaitEndOfFrame{};
    // Leaves a different skill that started during the wait untouched.
    if (!NowSkillStaticData || NowSkillStaticData == skill) StopUsingSkill();
}

// Works out the length for the given type and stores the end time as now plus length. An id
// without a row leaves the list unchanged.
void CharacterSkillControl::SetSkillCDTime(CooldownTimeType type, const std::string& id) {
    float length = 0;
    switch (type) {
    case CooldownTimeType::Skill: {
        auto row = SkillStaticData::GetStaticData(id);
        // During a combo the length comes from the row of the running skill's group and step,
        // while the entry is still stored under the given id.
        if (NowSkillStaticData && NowSkillStaticData->COMBO_GROUP > 0)
            row = SkillStaticData::GetSkillDataByComboGroup(NowSkillStaticData->COMBO_GROUP,
                                                            NowSkillStaticData->COMBO_STEP);
        if (!row) return;
        length = row->CD_TIME;
        break;
    }
    case CooldownTimeType::BonusSkill: {
        const auto row = BonusSkillStaticData::GetStaticData(id);
        if (!row) return;
        length = row->TriggerCDTime;
        break;
    }
    case CooldownTimeType::PetSkill: {
        const auto row = PetLevelRefrenceStaticData::GetPetStaticDataBySkillID(id);
        if (!row) return;
        const auto data = CharacterControl ? CharacterControl->CharacterData : nullptr;
        const auto& attr = data ? data->Attr : nullptr;
        const float value = attr ? static_cast<float>(attr->CDTIME_Value()) : 0.0f;
        const float change = attr ? attr->CDTIME_CHANGE() : 0.0f;
        // The flat reduction comes off before the percentage is applied: SkillCD 10, value 2 and
        // change -0.25 give 8 * 0.75 = 6 seconds. A negative result puts the end in the past,
        // which GetCooldownTime reports as 0.
        length = (row->SkillCD - value) * (1 + change);
        break;
    }
    }
    // GetCooldownTime returns the first match, so an old entry left in the list would hide the new
    // one.
    std::erase_if(SkillCoolDownList, [&](const CooldownTimeData& e) { return e.Type == type && e.ID == id; });
    SkillCoolDownList.push_back({type, id, Now() + length});
}

bool CharacterSkillControl::CheckSkillNotInCooldownTime(const std::string& id) const {
    return GetCooldownTime(CooldownTimeType::Skill, id) <= 0;
}

float CharacterSkillControl::UsingRate() {
    Game::CharacterAnimatorControl* animator =
        CharacterControl ? CharacterControl->CharacterAnimatorControl() : nullptr;
    if (!NowSkillStaticData) return 0;
    return animator
               ? animator->GetAnimationUsingTimeRate(NowSkillStaticData->ANIMATON_FIRE, NowSkillStaticData->USING_TIME)
               : NowSkillStaticData->USING_TIME;
}

// Returns -1 without an animator. That lies below any non-negative UsingRate(), so a running skill
// then counts as in use until it is cleared.
float CharacterSkillControl::NormalizedFireTime() {
    Game::CharacterAnimatorControl* animator =
        CharacterControl ? CharacterControl->CharacterAnimatorControl() : nullptr;
    return animator ? animator->GetNowSkillStateNormalizedTime() : -1;
}

bool CharacterSkillControl::IsSkillUsing() {
    return NowSkillStaticData && NormalizedFireTime() <= UsingRate();
}

// True between the installation of a skill and the moment ProcessSkill records its request, as
// long as the previous request had another id.
bool CharacterSkillControl::IsSkillStarting() const {
    return NowSkillStaticData && NowUseSkillInfo && NowSkillStaticData->ID != NowUseSkillInfo->SkillID;
}

// Measures against the whole clip and not UsingRate(): at a rate of 0.6 and a time of 0.8 the
// skill is no longer in use but still in motion.
bool CharacterSkillControl::IsSkillInMotion() {
    Game::CharacterAnimatorControl* animator =
        CharacterControl ? CharacterControl->CharacterAnimatorControl() : nullptr;
    return animator && animator->IsInSkillState() && NormalizedFireTime() <= 1;
}

// Opens at half of the usable time: with a UsingRate() of 0.6, from 0.3 on. CheckCacheSkill adds
// the upper end, so its window is 0.3 to 0.6, and it excludes the charge skill.
bool CharacterSkillControl::IsCanCacheSkill() {
    return NowSkillStaticData && NormalizedFireTime() >= UsingRate() * 0.5f;
}

bool CharacterSkillControl::CheckCacheSkill() {
    const auto data = CharacterControl ? CharacterControl->CharacterData : nullptr;
    const bool charge = data && NowSkillStaticData && NowSkillStaticData->ID == data->ChargeSkillID;
    return IsCanCacheSkill() && IsSkillUsing() && !charge;
}

bool CharacterSkillControl::IsChargeSkill() const {
    return NowSkillStaticData && NowSkillStaticData->IsChargeSkill();
}

bool CharacterSkillControl::IsMainPlayerControl() const {
    const auto* stage = BattleStageControl::Instance();
    // CharacterControl is tested first because two empty references would compare equal and make a
    // runner without a fighter pass as the main player. IsHelperControl needs the same test.
    return stage && CharacterControl && stage->MainPlayerControl.Get() == CharacterControl.Get();
}

bool CharacterSkillControl::IsHelperControl() const {
    const auto* stage = BattleStageControl::Instance();
    return stage && CharacterControl && stage->HelperControl.Get() == CharacterControl.Get();
}

bool CharacterSkillControl::IsInCharge() {
    const auto data = CharacterControl ? CharacterControl->CharacterData : nullptr;
    const auto charge = data ? SkillStaticData::GetStaticData(data->ChargeSkillID) : nullptr;
    // A charge skill without a fire clip has nothing to be in.
    if (!charge || charge->ANIMATON_FIRE.empty()) return false;
    // CharacterControl can't be empty here, since a charge row was found through its data.
    Game::CharacterAnimatorControl* animator = CharacterControl->CharacterAnimatorControl();
    eng::Animator* engine = animator ? animator->Animator() : nullptr;
    if (!engine) return false;
    const auto clips = engine->CurrentClipNames(0);
    // Looks at the first clip of layer 0 and accepts the fire name anywhere inside the clip name.
    // An empty name would be found in every string, which is why it is ruled out above.
    return !clips.empty() && clips.front().find(charge->ANIMATON_FIRE) != std::string::npos;
}

float CharacterSkillControl::GetSkillAttackSpeed() {
    const auto data = CharacterControl ? CharacterControl->CharacterData : nullptr;
    if (!IsSkillUsing() || !data || !data->Attr) return 1;
    return data->Attr->ATK_SPEED();
}

eng::Vector3 CharacterSkillControl::GetMissilePos(int index) const {
    const auto found = MissilePosMap.find(index);
    return found != MissilePosMap.end() ? found->second : eng::Vector3{};
}

bool CharacterSkillControl::CanMove() {
    if (!IsSkillUsing()) return true;
    Game::CharacterAnimatorControl* animator =
        CharacterControl ? CharacterControl->CharacterAnimatorControl() : nullptr;
    // A skill with a casting clip and a cast time blocks movement outside the casting state, so
    // during its start and fire phases. In the casting state, and for other skills, the row
    // decides.
    if (!NowSkillStaticData->ANIMATON_CASTING.empty() && NowSkillStaticData->CAST_TIME > 0 &&
        !(animator && animator->IsInCastingState()))
        return false;
    return NowSkillStaticData->CanMove();
}

bool CharacterSkillControl::IsInvincibility() {
    // The row first: a skill that is not invincible (most) asks nothing of the animation state.
    return NowSkillStaticData && NowSkillStaticData->IsInvincibility() && IsSkillUsing();
}

bool CharacterSkillControl::IsUseSkill(const std::string& id) {
    // IsSkillUsing must come first: it guarantees that NowSkillStaticData is set.
    return IsSkillUsing() && NowSkillStaticData->ID == id;
}

void CharacterSkillControl::SkillFaceToTarget() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter || !NowSkillStaticData || !NowSkillStaticData->FollowTarget || !NowUseSkillInfo || !IsSkillUsing())
        return;
    Game::CharacterControl* target = NowUseSkillInfo->TargetCharacterControl.Get();
    if (!target || (target->CharacterData && target->CharacterData->NowHP() <= 0)) return;
    if (fighter->CharacterStatusControl && !fighter->CharacterStatusControl->CanMove()) return;
    eng::Vector3 to = target->transform().position() - fighter->transform().position();
    to.y = 0;
    // A target directly above, below or at the same spot gives no horizontal direction to look
    // along.
    if (to.x == 0 && to.z == 0) return;
    // The factor is a share of the remaining turn: 0.02 seconds at a speed of 10 covers 0.2 of it
    // per frame, so the turn slows as the fighter lines up.
    const float factor = eng::Time::deltaTime() * NowSkillStaticData->SkillRotationSpeed;
    fighter->Rotation(
        eng::Quaternion::Slerp(fighter->transform().rotation(), eng::Quaternion::LookRotation(to), factor), true);
}

// Acts as a watchdog for a skill whose animation hangs. LastCheckNoStopSkillTime holds a deadline,
// not the time of a check: a skill first seen at 100 with a CAST_TIME of 2 gets 107.
void CharacterSkillControl::CheckNoStopSkill() {
    if (!NowSkillStaticData) {
        LastCheckSkillStaticData.reset();
        return;
    }
    if (NowSkillStaticData != LastCheckSkillStaticData) {
        LastCheckSkillStaticData = NowSkillStaticData;
        LastCheckNoStopSkillTime = Now() + NowSkillStaticData->CAST_TIME + StuckSkillGrace;
    } else if (Now() > LastCheckNoStopSkillTime) {
        // Repeats each frame past the deadline while the same skill is set. It just pushes the
        // animator out; clearing NowSkillStaticData is left to the routines.
        SetCastingStop();
    }
}

void CharacterSkillControl::Update() {
    SkillFaceToTarget();
    CheckNoStopSkill();
}

} // namespace Game
