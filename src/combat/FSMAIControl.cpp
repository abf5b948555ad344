/*
 * Drives a fighter's state machine from a task scheduler that Update steps. StartAI binds the
 * fighter and enters the default state; ChangeState picks that state's first action, and
 * ChangeAction replaces all running tasks with a fresh ProcessState routine. That routine starts
 * the action and then polls the transfers, while EndAction, OnHit and OnAIError lead to the same
 * checks from outside the polling. NowState and NowAction are the state they all share, and they
 * must be set before ChangeAction starts the routine that reads them.
 */
#include "combat/FSMAIControl.h"

#include <algorithm>
#include <cstddef>

#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/FSMTargetActions.h"
#include "core/MathHelper.h"
#include "core/RunState.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/CharacterAnimatorControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {
float GameTime() {
    return static_cast<float>(eng::Time::time());
}
// The shared flags and cooldowns belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kSharedDataEndsWithTheRun = RunState::AtNewRun(nullptr, &FSMAIControl::ClearStaticData);
} // namespace

FSMAIControl::FSMAIControl() : FindTargetFSMAction(std::make_shared<Game::FindTargetFSMAction>()) {
    // The callback holds a plain pointer to this runner; the scheduler is its member, so both
    // share one lifetime.
    CoroutineManager.ErrorCallback = [this](std::exception_ptr error) { OnAIError(error); };
}
FSMAIControl::~FSMAIControl() = default;

// ---- shared data ----

void FSMAIControl::ClearStaticData() {
    AttackGroupCDTimeMap.clear();
    GlobalFlagList.clear();
}

std::string FSMAIControl::GlobalFlagListString() {
    std::string out = "[";
    for (std::size_t i = 0; i < GlobalFlagList.size(); ++i) {
        if (i > 0) out += ",";
        out += "\"" + GlobalFlagList[i] + "\"";
    }
    return out + "]";
}

void FSMAIControl::AddGlobalFlag(const std::string& inFlag) {
    if (!HasGlobalFlag(inFlag)) GlobalFlagList.push_back(inFlag);
}

bool FSMAIControl::HasGlobalFlag(const std::string& inFlag) {
    return std::find(GlobalFlagList.begin(), GlobalFlagList.end(), inFlag) != GlobalFlagList.end();
}

// ---- life cycle ----

void FSMAIControl::OnDestroy() {
    CoroutineManager.StopAllCoroutine();
}

void FSMAIControl::Update() {
    BattleStageControl* stage = BattleStageControl::Instance();
    // Without a stage or after the end of the battle the tasks are not stopped, merely no longer
    // stepped.
    if (!stage || stage->IsEndGame) return;
    CoroutineManager.Update();

    // A networked AI fighter reports to the room at most once a second of game time.
    const float now = GameTime();
    if (now < LastUpdateAIHackTime) return;
    CharacterControl* fighter = OperateCharacter.Get();
    GNetCharacter* net = fighter ? fighter->GNetCharacter.Get() : nullptr;
    // The time stamp is not moved here, so a fighter that gets its link later reports on the next
    // frame.
    if (!net) return;
    CharacterSkillControl* skills = fighter->CharacterSkillControl.Get();
    CharacterAnimatorControl* animator = fighter->m_CharacterAnimatorControl.Get();
    if (fighter->enabled() && skills && skills->enabled() && animator && animator->enabled())
        if (GNetSkillCharacter* link = net->NetSkillCharacter.Get()) link->CmdAIHeartBeat();
    // Moved even when no heartbeat was sent: a check at 12.5 with a disabled component is repeated
    // at 13.5, not on the next frame.
    LastUpdateAIHackTime = now + 1.0f;
}

// ---- the machine ----

void FSMAIControl::StartAI() {
    StartTime = GameTime();
    if (CharacterControl* fighter = gameObject().GetComponentInChildren<CharacterControl>(true))
        OperateCharacter.Reset(fighter);
    if (CharacterControl* fighter = OperateCharacter.Get()) fighter->FSMAIControl.Reset(this);
    // Set before the container is checked, so a runner without a machine also counts as started.
    IsStarted = true;
    if (!AIContainer) {
        eng::log::Warning("AI of {}: no state machine (\"{}\"); it stays idle", gameObject().name(),
                          AIContainer.Path());
        return;
    }
    ChangeState(AIContainer->DefaultState);
}

void FSMAIControl::StopAI() {
    StopAllCoroutines();
    CoroutineManager.StopAllCoroutine();
    IsStarted = false;
}

void FSMAIControl::ChangeState(AIState* inState) {
    StateStartTime = GameTime();
    // Called while NowState is still the old state, so the action can see both the state it leaves
    // and the one it is given.
    if (NowAction) NowAction->OnChangeState(*this, inState);
    NowState = inState;
    // A state without actions still gets a ProcessState routine, so its transfers are polled.
    ChangeAction(NowState && !NowState->Actions.empty() ? NowState->Actions.front().get() : nullptr);
}

void FSMAIControl::ChangeAction(FSMAction* inAction) {
    // Both the component's own routines and the scheduler's tasks must go first, or leftovers of
    // the previous action would run beside the new one. During polling, the calling ProcessState
    // is itself among the stopped tasks.
    StopAllCoroutines();
    CoroutineManager.StopAllCoroutine();
    NowAction = inAction;
    ++ActionRun;
    CoroutineManager.StartCoroutine(ProcessState());
}

eng::Routine FSMAIControl::ProcessState() {
    // Waiting first lets ChangeAction return before the action starts. Otherwise an action that
    // ends at once would nest EndAction, ChangeAction and StartAction inside each other.
    co_yield std::make_shared<WaitForTime>(0.0f);
    if (NowAction && enabled()) NowAction->StartAction(*this);
    while (true) {
        // Read anew each time: the state may have changed its polling since the last wait.
        co_yield std::make_shared<WaitForTime>(NowState ? NowState->PollingTime : 0.4f);
        // A disabled runner's polling ends here; the next ChangeAction starts it again.
        if (!enabled()) co_return;
        ProcessTransfer();
    }
}

void FSMAIControl::EndAction() {
    if (CharacterControl* fighter = OperateCharacter.Get()) fighter->Move(eng::Vector3::zero);
    // With actions A and B, the end of A starts B; the end of B gives none, so the transfers are
    // checked, and if none fires A starts again.
    NowAction = NowState ? NowState->GetNextAction(NowAction) : nullptr;
    if (NowAction) {
        ChangeAction(NowAction);
        return;
    }
    // NowAction is already null here, so a state change does not call OnChangeState on the
    // finished action. After a change the new state's action is already set up, and going on would
    // restart it.
    if (ProcessTransfer()) return;
    ChangeAction(NowState && !NowState->Actions.empty() ? NowState->Actions.front().get() : nullptr);
}

void FSMAIControl::OnAIError(std::exception_ptr inError) {
    std::string message = "unknown error";
    try {
        // Rethrowing is the way to read the message; something thrown that is not a std::exception
        // keeps the default text.
        if (inError) std::rethrow_exception(inError);
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    eng::log::Error("AI of {}: {} (state \"{}\", action \"{}\")", gameObject().name(), message,
                    NowState ? NowState->Name : std::string(), NowAction ? NowAction->Name : std::string());
    // Moving on keeps the fighter from standing still after an error; an action that fails on
    // every run is logged again on each round of the list.
    EndAction();
}

bool FSMAIControl::ProcessTransfer() {
    // The any-state goes first, so when one of its transfers fires the current state's are not
    // looked at.
    if (AIContainer && CheckTransfer(AIContainer->AnyState)) return true;
    return CheckTransfer(NowState);
}

bool FSMAIControl::CheckTransfer(AIState* inState) {
    if (!inState) return false;
    CheckRandValue = 0;
    for (const auto& transfer : inState->Transfers)
        for (const auto& condition : transfer->Conditions)
            if (condition) condition->PreCheck(*this);
    // PreCheck must have run on every condition before this draw, since it may raise the upper
    // bound. If conditions had added 30 and 70, one number between 0 and 100 is drawn and shared
    // by all checks of this call.
    CheckRandValue = MathHelper::RandomFloat(0.0f, CheckRandValue);

    // Sorted once per runner, highest Priority first. Stable, so transfers of equal priority keep their authored
    // order and a run replays the same way.
    if (IsSortedSet.insert(inState).second)
        std::stable_sort(inState->Transfers.begin(), inState->Transfers.end(),
                         [](const auto& a, const auto& b) { return a->Priority > b->Priority; });

    for (const auto& transfer : inState->Transfers) {
        // A transfer to the current state is skipped, so an any-state condition that stays true
        // does not restart its target at every poll.
        if (!transfer || !transfer->Target || transfer->Target == NowState) continue;
        // Conditions are read as runs of equal Group; a run passes when all its conditions pass, and the
        // transfer fires as soon as one run has passed. -1 marks "no run yet".
        int group = -1;
        bool runPassed = false;
        // Take conditions of groups 0, 0 and 1 that would pass, fail and pass. The second turns
        // runPassed false, the third opens group 1 and passes, and the transfer fires for group 1.
        // After a failure the rest of that run is not checked.
        for (const auto& condition : transfer->Conditions) {
            if (!condition) continue;
            if (condition->Group != group) {
                if (runPassed) break;
                group = condition->Group;
                runPassed = condition->Check(*this);
            } else if (runPassed) {
                runPassed = condition->Check(*this);
            }
        }
        // A transfer without conditions never fires. Group -1 is reserved for the marker, so a run
        // with that number does not fire either.
        if (!runPassed || group == -1) continue;
        // Notified before the change, while NowState and NowAction are still those being left.
        NotifyConditions(*transfer, group);
        ChangeState(transfer->Target);
        return true;
    }
    return false;
}

void FSMAIControl::NotifyConditions(AIStateTransfer& inTransfer, int inGroup) {
    for (const auto& condition : inTransfer.Conditions)
        if (condition && condition->Group == inGroup) condition->OnTransfer(*this);
}

bool FSMAIControl::OnHit(bool inIsHitFlyOrDown) {
    CharacterControl* fighter = OperateCharacter.Get();
    if (!fighter) return ProcessTransfer();
    bool& flag = inIsHitFlyOrDown ? fighter->IsHitFlyOrDown : fighter->IsHit;
    flag = true;
    const bool changed = ProcessTransfer();
    // The transfer may have cost the runner its fighter, so it is fetched again instead of writing
    // through the earlier reference.
    if (CharacterControl* still = OperateCharacter.Get())
        (inIsHitFlyOrDown ? still->IsHitFlyOrDown : still->IsHit) = false;
    return changed;
}

// ---- target ----

CharacterControl* FSMAIControl::Target() {
    CharacterControl* target = _Target.Get();
    const bool lost = !target || !target->ColliderVisible() || target->IsDead();
    // Without AutoTarget a dead or untouchable target is returned as it is.
    if (AIContainer && AIContainer->AutoTarget && lost) {
        if (!FindTargetFSMAction) FindTargetFSMAction = std::make_shared<Game::FindTargetFSMAction>();
        Game::FindTargetFSMAction& search = *FindTargetFSMAction;
        search.FindCondition = EFindCondition::Nearest;
        search.FindInvisible = false;
        search.MinDistance = 0;
        search.MaxDistance = 10000;
        search.NoMonster = true;
        target = Game::FindTargetFSMAction::FindPlayer(*this, search, false);
        // A search that finds nobody clears the target, and the next call searches again.
        _Target.Reset(target);
    }
    return _Target.Get();
}

void FSMAIControl::SetTarget(CharacterControl* inTarget) {
    _Target.Reset(inTarget);
}

CharacterControl* FSMAIControl::Target_NoAuto() const {
    return _Target.Get();
}

ENG_RECORD_DEFINE(FSMAIControl, ENG_FIELD(AIContainer))

} // namespace Game
