/*
 * Runs the AI state actions that work on the runner's own fighter, on its target's statuses, or on
 * shared flags and messages. StartAction either does the work at once or starts a Process routine
 * on the runner's CoroutineManager, and EndAction hands control back to the runner. Settings stay
 * in the action and progress in routine locals, so a routine does not write to its action. A
 * fighter may be gone after any co_yield, which is why later steps fetch it again or hold a weak
 * handle. Loading an attached object is the one step that finishes in a callback instead of a
 * routine.
 */
#include "combat/FSMStateActions.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/DamageInfo.h"
#include "combat/FSMAIControl.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/CoroutineManager.h"
#include "core/MathHelper.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

// A new action type needs a line here as well as its record at the end of the namespace.
void RegisterFSMStateActions() {
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<DazeFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<ChangeColorAndScaleAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<DeadAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<EnterAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<VisibleFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<AddBuffFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<AngerChangeAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<AddObjectAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<ClearGlobalFlagAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<ShowMessageAction>());
}

// ---- daze ----

void DazeFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

void DazeFSMAction::OnChangeState(FSMAIControl& inControl, AIState* /*inNewState*/) {
    if (CharacterControl* self = inControl.OperateCharacter.Get())
        if (CharacterAnimatorControl* animator = self->CharacterAnimatorControl()) animator->DazeStop();
}

eng::Routine DazeFSMAction::Process(FSMAIControl& inControl) {
    // One budget for waiting on the skill, asking for the motion and playing it. With Period 1 and
    // a skill that runs for 0.4, about 0.6 is left for the motion. The turn toward the target and
    // the random pause at the end are not counted.
    float elapsed = 0;
    CharacterControl* self = inControl.OperateCharacter.Get();
    // Each early exit of this routine calls EndAction first, since co_return alone would leave the
    // runner on this action.
    if (!self || self->IsDead()) {
        inControl.EndAction();
        co_return;
    }
    // Cancels the last movement order, so the fighter does not walk on through the daze.
    self->Move(eng::Vector3::zero);
    CharacterAnimatorControl* animator = self->CharacterAnimatorControl();
    if (!animator || animator->MotionMoveLimit() || MotionName.empty()) {
        // Tests before it waits: at 0.25 per frame and Period 1 it yields four times.
        while (elapsed < Period) {
            co_yield nullptr;
            elapsed += eng::Time::deltaTime();
        }
        inControl.EndAction();
        co_return;
    }
    // Yielding the handle of the started rotation holds this routine until the turn is done. The
    // pointers read above are stale after that, so both loops below fetch the fighter anew.
    if (CharacterControl* target = inControl.Target_NoAuto()) {
        auto turning = inControl.CoroutineManager.StartCoroutine(
            MonsterRotation(inControl, target->transform().position() - self->transform().position()));
        co_yield turning;
    }
    // Wait out a running skill, then ask for the motion until the animator accepts it.
    while (true) {
        self = inControl.OperateCharacter.Get();
        CharacterSkillControl* skills = self ? self->CharacterSkillControl.Get() : nullptr;
        // A vanished fighter also leaves this loop; the next one then finds no animator and ends
        // the action.
        if (!skills || !skills->NowSkillStaticData) break;
        co_yield nullptr;
        elapsed += eng::Time::deltaTime();
        // A skill that outlasts Period uses up the whole budget, and the action ends without
        // having played the motion.
        if (elapsed > Period) {
            inControl.EndAction();
            co_return;
        }
    }
    while (true) {
        self = inControl.OperateCharacter.Get();
        animator = self ? self->CharacterAnimatorControl() : nullptr;
        if (!animator) {
            inControl.EndAction();
            co_return;
        }
        if (animator->Daze(MotionName, IsLoopMotion)) break;
        co_yield nullptr;
        elapsed += eng::Time::deltaTime();
        if (elapsed > Period) {
            inControl.EndAction();
            co_return;
        }
    }
    // Adds the frame before yielding and still runs when elapsed equals Period, so it lasts a
    // sweep longer than the motionless wait: with nothing spent yet, 0.25 per frame and Period 1
    // give five yields.
    while (elapsed <= Period) {
        elapsed += eng::Time::deltaTime();
        co_yield nullptr;
    }
    self = inControl.OperateCharacter.Get();
    if (CharacterAnimatorControl* playing = self ? self->CharacterAnimatorControl() : nullptr) playing->DazeStop();
    // The random pause comes after the motion has stopped, so fighters dazed together need not
    // start their next action in the same sweep.
    co_yield std::make_shared<WaitForTime>(MathHelper::RandomFloat(0.1f, 0.5f));
    inControl.EndAction();
}

// ---- colour and scale ----

void ChangeColorAndScaleAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine ChangeColorAndScaleAction::Process(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (self && !self->IsDead()) {
        // Reuses the component of an earlier run, so that two of them do not drive the same
        // colours and scale.
        auto* pulse = self->gameObject().GetComponent<ChangeColorAndScale>();
        if (!pulse) pulse = self->gameObject().AddComponent<ChangeColorAndScale>();
        // The fighter may be destroyed during the wait, and the component with it; the handle then
        // gives null and End is skipped.
        eng::Ref<ChangeColorAndScale> held(pulse);
        pulse->Begin(Mode, ToColor, ColorSpeed, ToScale, ScaleSpeed);
        co_yield std::make_shared<WaitForTime>(ContinueTime);
        if (ChangeColorAndScale* still = held.Get()) still->End();
    }
    co_yield nullptr;
    inControl.EndAction();
}

// ---- death ----

void DeadAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine DeadAction::Process(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    // A dead fighter takes no second blow, and one without data or damage control is left alone.
    // The action ends normally in each case.
    if (self && !self->IsDead() && self->CharacterData && self->CharacterDamageControl) {
        auto record = std::make_shared<DamageInfo>();
        // The maximum rather than the current HP, so the blow is enough whatever health is left: a
        // fighter at 30 of 200 takes 200.
        record->Damage = self->CharacterData->MaxHP();
        self->CharacterDamageControl->DirectDamage(record, false);
    }
    co_yield nullptr;
    inControl.EndAction();
}

// ---- entrance ----

void EnterAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine EnterAction::Process(FSMAIControl& inControl) {
    if (CharacterControl* self = inControl.OperateCharacter.Get()) {
        // The entrance plays on the local animator and is also sent through the room character, if
        // the fighter has one.
        if (CharacterAnimatorControl* animator = self->CharacterAnimatorControl()) animator->Enter();
        if (GNetSkillCharacter* room = NetSkillCharacterOf(self->GNetCharacter.Get())) room->CmdEnterMotion();
    }
    // Time is this action's own field, not the engine clock. The wait does not follow the motion's
    // length and runs even without a fighter.
    co_yield std::make_shared<WaitForTime>(Time);
    inControl.EndAction();
}

// ---- visibility ----

void VisibleFSMAction::StartAction(FSMAIControl& inControl) {
    if (CharacterControl* self = inControl.OperateCharacter.Get()) {
        self->SetVisible(IsShow);
        BattleStageControl* stage = BattleStageControl::Instance();
        GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
        // Asks the fighter for its resulting visibility instead of going by IsShow. The focus is
        // cleared only when it rests on this fighter, so hiding one does not take the camera off
        // another.
        if (!self->Visible() && camera && camera->FocusTarget() == self) camera->SetFocusTarget(nullptr);
    }
    inControl.EndAction();
}

// ---- statuses ----

void AddBuffFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine AddBuffFSMAction::Process(FSMAIControl& inControl) {
    // Checked before any waiting, so an unknown ID ends the action at once and touches no status.
    if (!StatusStaticData::GetStaticData(StatusID)) {
        eng::log::Error("Buff not found! ID: {}", StatusID);
        inControl.EndAction();
        co_return;
    }
    if (IsCheckSkillUsing) {
        // The target is read again each sweep because it may change or vanish meanwhile. Losing it
        // ends the wait, and the check below then ends the action.
        while (true) {
            CharacterControl* target = inControl.Target();
            CharacterSkillControl* skills = target ? target->CharacterSkillControl.Get() : nullptr;
            if (!skills || !skills->NowSkillStaticData) break;
            co_yield nullptr;
        }
    }
    CharacterControl* self = inControl.OperateCharacter.Get();
    CharacterControl* target = inControl.Target();
    CharacterStatusControl* statuses = target ? target->CharacterStatusControl.Get() : nullptr;
    // Both sides are needed: the status is placed on the target but built with the runner's
    // fighter. The same check guards removal, so a dead fighter removes nothing either.
    if (!statuses || !self || self->IsDead()) {
        inControl.EndAction();
        co_return;
    }
    if (IsRemove)
        statuses->RemoveStatus(StatusID);
    else
        statuses->AddStatusWithNetSync(std::make_shared<StatusData>(self, StatusID, std::string()));
    co_yield nullptr;
    inControl.EndAction();
}

// ---- attached objects ----

namespace {

// The last active node of the fighter's hierarchy (the root included) with the name; none when there is none.
eng::Transform* LastNodeNamed(CharacterControl& inFighter, const std::string& inName) {
    // Later matches overwrite earlier ones. Nodes marked for destruction are passed over because
    // they can stay in the hierarchy for a while, and a lookup soon after RemoveObject would
    // otherwise return the dying node.
    eng::Transform* found = nullptr;
    for (eng::Transform* node : inFighter.gameObject().GetComponentsInChildren<eng::Transform>(false))
        if (node->gameObject().name() == inName && !node->gameObject().IsDestroyRequested()) found = node;
    return found;
}

} // namespace

void AddObjectAction::RemoveObject(FSMAIControl& inControl) const {
    CharacterControl* self = inControl.OperateCharacter.Get();
    // Takes one node per call: of two with that name the later one goes and the earlier one stays.
    if (eng::Transform* node = self ? LastNodeNamed(*self, ObjectName) : nullptr) eng::Destroy(&node->gameObject());
}

void AddObjectAction::StartAction(FSMAIControl& inControl) {
    // Runs in both modes, so an adding action replaces the object of an earlier run instead of
    // stacking another beside it.
    RemoveObject(inControl);
    if (IsRemove) {
        BattleStageControl* stage = BattleStageControl::Instance();
        if (stage && stage->StageMissionControl && IsQuestRemove) stage->StageMissionControl->NotFound = false;
        inControl.EndAction();
        return;
    }
    std::string path = PrefabName;
    std::replace(path.begin(), path.end(), '\\', '/');
    FileSystem* loader = FileSystem::Instance();
    if (!loader) return;
    // The answer may come after the runner, or even the asset, is gone: it keeps copies of the names, the runner
    // as a weak handle and the run it belongs to (the action's address is only compared).
    eng::Ref<FSMAIControl> runner(&inControl);
    // The same action can be current again by the time the template arrives. Its address would
    // match then, but the run number tells the later run from the one that asked.
    const std::uint64_t run = inControl.ActionRun;
    const FSMAction* action = this;
    loader->LoadGameObjectAsync(path, [runner, run, action, path, object = ObjectName,
                                       bone = BoneName](std::shared_ptr<const eng::Template> loaded) {
        if (!loaded) {
            eng::log::Error("{} 不存在", path);
            return;
        }
        FSMAIControl* control = runner.Get();
        if (!control) return;
        Attach(*control, *loaded, object, bone);
        // A template that arrives after the runner moved on is still attached, but ends no later action.
        if (control->ActionRun == run && control->NowAction == action) control->EndAction();
    });
}

// Static and fed by its arguments alone, because the action may no longer exist when it runs. The
// fighter is looked up on arrival, and nothing is created if there is none.
void AddObjectAction::Attach(FSMAIControl& inControl, const eng::Template& inTemplate, const std::string& inName,
                             const std::string& inBone) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (!self) return;
    eng::GameObject* object = FileSystem::InstantiateObject(&inTemplate);
    if (!object) return;
    object->AddComponent<DeadDestoryControl>()->CharacterControl.Reset(self);
    // RemoveObject finds the object by this name later, so it has to be the action's ObjectName.
    object->SetName(inName);
    // Looked up before the new object is parented, so a bone that shares the object's name cannot
    // resolve to the object itself.
    eng::Transform* bone = inBone.empty() ? nullptr : LastNodeNamed(*self, inBone);
    object->SetParent(bone ? &bone->gameObject() : &self->gameObject(), false);
}

// ---- materials ----

void AngerChangeAction::StartAction(FSMAIControl& inControl) {
    if (CharacterControl* self = inControl.OperateCharacter.Get()) self->ChangeMaterialsBySetting();
    inControl.EndAction();
}

// ---- flags and messages ----

void ClearGlobalFlagAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine ClearGlobalFlagAction::Process(FSMAIControl& inControl) {
    auto& flags = FSMAIControl::GlobalFlagList;
    // The list is static, so the change is seen by every runner. One entry goes per run: clearing
    // A from A, B, A leaves B, A. The test against end is needed because erase must not get the
    // end iterator.
    if (auto it = std::find(flags.begin(), flags.end(), GlobalFlagName); it != flags.end()) flags.erase(it);
    co_yield nullptr;
    inControl.EndAction();
}

void ShowMessageAction::StartAction(FSMAIControl& inControl) {
    FloatingUpMessage::ShowMessage(LocalizationText::Get(MessageID), true, 0.0f);
    inControl.EndAction();
}

// A field is part of the record only when it is listed here. Actions without settings still have
// an empty record, since registration asks RecordOf for them too.
ENG_RECORD_DEFINE(DazeFSMAction, ENG_FIELD(MotionName), ENG_FIELD(IsLoopMotion), ENG_FIELD(Period))
ENG_RECORD_DEFINE(ChangeColorAndScaleAction, ENG_FIELD(Mode), ENG_FIELD(ToColor), ENG_FIELD(ColorSpeed),
                  ENG_FIELD(ToScale), ENG_FIELD(ScaleSpeed), ENG_FIELD(ContinueTime))
ENG_RECORD_DEFINE(DeadAction)
ENG_RECORD_DEFINE(EnterAction, ENG_FIELD(Time))
ENG_RECORD_DEFINE(VisibleFSMAction, ENG_FIELD(IsShow))
ENG_RECORD_DEFINE(AddBuffFSMAction, ENG_FIELD(StatusID), ENG_FIELD(IsRemove), ENG_FIELD(IsCheckSkillUsing))
ENG_RECORD_DEFINE(AddObjectAction, ENG_FIELD(PrefabName), ENG_FIELD(BoneName), ENG_FIELD(ObjectName),
                  ENG_FIELD(IsRemove), ENG_FIELD(IsQuestRemove))
ENG_RECORD_DEFINE(AngerChangeAction)
ENG_RECORD_DEFINE(ClearGlobalFlagAction, ENG_FIELD(GlobalFlagName))
ENG_RECORD_DEFINE(ShowMessageAction, ENG_FIELD(MessageID))

} // namespace Game
